#pragma once

#include <cstdint>

namespace common::kleur {

// Verdict colours (&H00BBGGRR).
constexpr std::uint32_t juist = 65280;                 // bright green: right
constexpr std::uint32_t fout = 255;                    // red: wrong
constexpr std::uint32_t oordeelJuistHakselaar = 37632; // verdict panel of the chopper windows: right
constexpr std::uint32_t oordeelJuistBlokken = 28416;   // verdict panel of the block windows: right
constexpr std::uint32_t oordeelFout = 234;             // verdict panel: wrong
constexpr std::uint32_t wit = 0xFFFFFF;
constexpr std::uint32_t zwart = 0;

} // namespace common::kleur
