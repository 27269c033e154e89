#pragma once

#include "forms/builder.h"

#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace calendar {

// What sets the day window and the month window apart.
struct OrdenOntwerp {
    QStringList namen;                // the captions of name buttons 0, 1, …
    double letter = 15;               // the font size Load gives the name buttons
    std::vector<QPoint> sleuven;      // Left and Top of slot 0, 1, …
    std::vector<QPoint> orde;         // where name button i lies in the solved order shown before a start
    std::vector<QPoint> juist;        // the right place of name button i, as the check compares it
    std::vector<forms::Twips> banden; // the bands behind the slots; more than one form an array
    int topBereik = 0;                // Top is drawn as Int(Rnd * topBereik) + 1 …
    int topBoven = 0;                 // … until it lies above topBoven
    int leftBereik = 0;
    int leftBoven = 0;
};

// The board on which the child orders names by dragging them onto slots: the name buttons, the slots,
// the start, check and stop buttons, and the drag that snaps a button onto a free slot.
class Ordenbord {
public:
    Ordenbord(forms::Form& venster, const OrdenOntwerp& ontwerp);

    forms::ControlArray<forms::CommandButton> cmdcijfer;
    forms::CommandButton& cmdstart;
    forms::CommandButton& cmdstop;
    forms::CommandButton& cmdverbeter;
    forms::ControlArray<forms::Label> lbllegneer;
    forms::Label& lblinfo;
    forms::Image& Image1;
    forms::ControlArray<forms::Shape> Shape1;
    forms::Image& imgmuis;
    forms::Shape& shpmuis;

    // The Top and Left drawn for each name button by the last start.
    std::vector<std::int16_t> boven;
    std::vector<std::int16_t> links;
    float grijpx = 0;
    float grijpy = 0;

    // Load's part after centring: the solved order, then the names and their font size.
    void laad();
    void ordenknoppen();
    // The window's own surface under a dragged button.
    void Form_DragOver(forms::Control& source, double x, double y);

private:
    forms::Form& venster_;
    OrdenOntwerp ontwerp_;

    void cmdstart_Click();
    void cmdverbeter_Click();
    void cmdstop_Click();
    void cmdcijfer_MouseDown(int index, int button, double x, double y);
    void cmdcijfer_MouseMove(int index, int button, double x, double y);
    void cmdcijfer_MouseUp(int index);
    void lbllegneer_DragOver(int index, forms::Control& source);
    bool opJuistePlaats() const;
    bool pastOpKnoppen(double letter) const;
};

} // namespace calendar
