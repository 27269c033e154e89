/*
 * Builds the exercise chooser from the keuzes table. Each entry becomes a picture button placed by
 * its column and row; it opens its window only if that window is registered, and it writes its
 * text on the board while the mouse is over it. Opening an exercise hides the chooser, and the end
 * button shows the closing window together with the frame. Load and Activate centre the form and
 * restore the default board text, and a row of pictures cycles one step per click.
 */
#include "shell/frmkiesbasis.h"

#include "common/logo.h"
#include "forms/registry.h"

namespace shell {

namespace {

// One exercise button of the chooser: where it stands, what it opens and what the board says about it.
struct Keuze {
    // The control name; the part after its three-letter prefix also names the picture, so
    // cmd100veld uses kiesknop100veld.
    const char* knop;
    // The registered name of the window that the button opens, also used to decide whether the
    // button is enabled.
    const char* venster;
    // Columns step 1080 from x = 3840, and rij is an index into rijen.
    int kolom;
    int rij;
    const char* bord;
    // Becomes the tooltip; when it is empty, the button's accessible name is taken from the board
    // text instead.
    const char* tip;
};

// Line breaks on the board are CR LF; several texts start with empty lines to sit lower on the board.
constexpr Keuze keuzes[] = {
    {"cmd100veld", "frmhonderdveldtel", 0, 0, "\r\n\r\nontdekken van het 100 veld ", ""},
    {"cmd100veldplus", "frmhonderdveldplus", 1, 0, "\r\n\r\nontdekken van het 100 veld \r\n\r\n optellen", ""},
    {"cmdveldmin", "frmhonderdveldmin", 2, 0, "\r\n\r\nontdekken van het 100 veld \r\n\r\n aftrekken", ""},
    {"cmdduizendveld", "frmduizendveld", 3, 0, "\r\n\r\nontdekken van het 1000 veld \r\n\r\n zoek een getal", ""},
    {"cmdduizendplus", "frmduizendveldplus", 4, 0, "\r\n\r\nontdekken van het 1000 veld \r\n\r\n optellen", ""},
    {"cmdduizendveldmin", "frmduizendveldmin", 5, 0, "\r\n\r\nontdekken van het 1000 veld \r\n\r\n aftrekken", ""},
    {"cmdbrugplus", "frmbrugdraad2", 0, 1, "\r\n\r\n overschrijden van een tiental  \r\n\r\n HTE \r\n\r\n optellen",
     ""},
    {"cmdbrugmin", "frmbrugdraad2min", 1, 1, "\r\n\r\n overschrijden van een tiental  \r\n\r\n HTE \r\n\r\n aftrekken",
     ""},
    {"cmdgetalreeks", "frmgetalreeks", 2, 1, "\r\n\r\n getallenrij verder zetten  ", ""},
    {"cmdgetalrij", "frmgetalrij", 3, 1, "\r\n\r\n getallenrij verder zetten  ", ""},
    {"cmdhakselaarH", "frmhakselaarH", 4, 1, "\r\n\r\n honderdtal wisselen \r\n\r\n aftrekken van T ", ""},
    {"cmdhakselaarHTE", "frmhakselaarHTE", 5, 1,
     "\r\n\r\n honderdtal wisselen \r\n\r\n tiental wisselen \r\n\r\n aftrekken van TE ", ""},
    {"cmdhakselaarTE", "frmhakselaarTE", 6, 1, "\r\n\r\n Tiental wisselen \r\n\r\n aftrekken van TE ", ""},
    {"cmdTbij", "frmTbij2", 0, 2, "\r\n\r\nbrug bij tientallen \r\n\r\n optellen T", "80 + 70"},
    {"cmdTEbij", "frmTEbij2", 1, 2, "\r\n\r\nbrug bij tientallen \r\n\r\n optellen TE", "85 + 68 "},
    {"cmdTaf", "frmTaf2", 2, 2, "\r\n\r\nbrug bij tientallen \r\n\r\n aftrekken T", "150 - 90"},
    {"cmdTEaf", "frmTEaf2", 3, 2, "\r\n\r\nbrug bij tientallen \r\n\r\n aftrekken TE", "254 - 166"},
    {"cmddeler", "frmgetalvorm2", 5, 2, "\r\n\r\n inhoud geven aan een getal  \r\n\r\n HTE ", ""},
    {"cmdgetalvorm", "frmgetalvorm", 6, 2, "\r\n\r\n vorm geven aan een getal  \r\n\r\n HTE ", ""},
    {"cmdroostH", "frmroosterH", 0, 3, "\r\n\r\nrooster oefening \r\n\r\n H optellen\r\n\r\n H aftrekken", ""},
    {"cmdroostHT", "frmroosterHT", 1, 3, "\r\n\r\nrooster oefening \r\n\r\n HT optellen\r\n\r\n HT aftrekken", ""},
    {"cmdroostHE", "frmroosterHE", 2, 3, "\r\n\r\nrooster oefening \r\n\r\n HE optellen\r\n\r\n HE aftrekken", ""},
    {"cmdmaalTE", "frmmaalTE", 5, 3, "\r\n\r\nvermenigvuldiging \r\n\r\n TE x E", ""},
    {"cmddeelTE", "frmdeelTE", 6, 3, "\r\n\r\ndeling \r\n\r\n TE : E", ""},
    {"cmdautoteller", "frmcijferdeel", 0, 4,
     "\r\n\r\ndeling \r\n\r\n HTE : E\r\n\r\n inzicht  \r\n\r\n ook delen met rest ", ""},
    {"cmd100veldtel", "frmsleepdag", 1, 4, "\r\n\r\ndagen van de week \r\n\r\n rangschik de dagen", ""},
    {"cmd100veldrijen", "frmsleepmaand", 2, 4, "\r\n\r\nmaanden van het jaar \r\n\r\n rangschik de maanden", ""},
    {"cmd100veldtellen", "frmtijdsdag", 3, 4,
     " metend rekenen \r\n\r\ndagen van de week \r\n\r\n overmorgen en morgen \r\n eergisteren en gisteren \r\n\r\n"
     " 7 oefeningen maken \r\n\r\n hoe meer juist ... hoe mooier de verrassing ",
     ""},
};

// The row tops are uneven: row 1 is 720 below row 0, but row 2 is 960 below row 1.
constexpr int rijen[] = {4080, 4800, 5760, 6480, 7200};

// What a screen reader says for a button: the first line the board shows for it.
QString spreeknaam(const QString& bord)
{
    // Skips the leading blank lines, so the text of cmd100veld yields "ontdekken van het 100
    // veld".
    for (const QString& regel : bord.split(QStringLiteral("\r\n")))
        if (!regel.trimmed().isEmpty())
            return regel.trimmed();
    return {};
}

forms::Twips plaatsVan(const Keuze& keuze)
{
    // For example, cmdTEaf at column 3, row 2 gets x = 3840 + 3240 = 7080 and y = 5760.
    return {3840 + 1080 * keuze.kolom, rijen[keuze.rij], 975, 645};
}

const QString standaardtekst = QStringLiteral("\r\n\r\noefeneningen 3de leerjaar\r\n eerste leerjaar \r\n\r\n"
                                              " de muis op een tekening plaatsen\r\n lees wat er geoefend wordt\r\n\r\n"
                                              " met een klik kun je dat deeltje inoefenen ");
const QString achtergrondtekst = QStringLiteral("\r\n\r\n\r\noefeningen derde leerjaar  ");

} // namespace

frmkiesbasis::frmkiesbasis() : Form("frmkiesbasis", "KEUZEBORD", 11400, 7935, 0xFFFFFF)
{
    Image2.tip(common::logoTip);
    // Enter or the space bar on a fresh chooser opens the first exercise; the end button comes last.
    std::vector<forms::Control*> volgorde;
    for (const Keuze& keuze : keuzes) {
        const QString naam = QString::fromUtf8(keuze.knop);
        const QString venster = QString::fromUtf8(keuze.venster);
        const QString bord = QString::fromUtf8(keuze.bord);
        forms::CommandButton& knop = button(naam, plaatsVan(keuze))
                                         .graphical(0x8000000F)
                                         .picture("kiesknop" + naam.mid(3))
                                         .font("Arial", 12, true)
                                         .tip(QString::fromUtf8(keuze.tip));
        // Only buttons without a tip get the board's first line as their accessible name.
        if (knop.toolTipText().isEmpty())
            knop.setAccessibleName(spreeknaam(bord));
        // Collected in table order, which becomes the tab order set below.
        volgorde.push_back(&knop);
        // An exercise that is not part of this build yet cannot be opened.
        knop.setEnabled(forms::isRegistered(venster));
        // The day arithmetic runs without the frame, so its button hides the frame once more.
        if (naam == QLatin1String("cmd100veldtellen"))
            knop.onClick([this] { cmd100veldtellen_Click(); });
        else
            knop.onClick([this, venster] { openoefening(venster); });
        // bord is captured by value, so each handler keeps its own text after the loop's locals
        // are gone.
        knop.onMouseMove([this, bord](int, int, double, double) { lblbord.setCaption(bord); });
    }

    volgorde.push_back(&cmdeinde);
    setTabOrder(volgorde);

    cmdeinde.onClick([this] { cmdeinde_Click(); });
    lbldrie.onMouseMove([this](int, int, double, double) { lbldrie_MouseMove(); });
    // Each picture captures its own index so that prent_Click knows which one to swap.
    for (std::size_t nummer = 0; nummer < prenten.size(); ++nummer)
        prenten[nummer]->onClick([this, nummer] { prent_Click(nummer); });
}

void frmkiesbasis::Form_Load()
{
    centreer();
    // Load and Activate both reset the board, so the text left by the last hovered button is gone
    // when the chooser comes back.
    toonstandaardtekst();
}

void frmkiesbasis::Form_Activate()
{
    centreer();
    toonstandaardtekst();
}

void frmkiesbasis::toonstandaardtekst()
{
    lblbord.setCaption(standaardtekst);
}

void frmkiesbasis::openoefening(const QString& venster)
{
    forms::show(venster);
    Hide();
}

void frmkiesbasis::cmd100veldtellen_Click()
{
    // Does the same as openoefening but also hides the frame, which the ordinary exercises leave
    // as it is.
    forms::show("frmtijdsdag");
    forms::setFrameVisible(false);
    Hide();
}

void frmkiesbasis::cmdeinde_Click()
{
    // The frame is shown again because frminfo is placed as a frame child, and the day exercise or
    // the frame's menu may have hidden it.
    forms::show("frminfo");
    Hide();
    forms::setFrameVisible(true);
}

void frmkiesbasis::lbldrie_MouseMove()
{
    lblbord.setCaption(achtergrondtekst);
}

void frmkiesbasis::prent_Click(std::size_t nummer)
{
    // Hides the clicked picture and shows the next, wrapping from the last back to the first; with
    // three pictures, index 2 goes to 0.
    prenten[nummer]->hide();
    prenten[(nummer + 1) % prenten.size()]->show();
}

// Opens one exercise by name the same way a chooser button does, without being bound to any
// button.
void frmkiesbasis::openduizendveld()
{
    openoefening("frmduizendveld");
}

void frmkiesbasis::openhakselaarTE()
{
    openoefening("frmhakselaarTE");
}

void frmkiesbasis::openautoteller2()
{
    openoefening("frmautoteller2");
}

void frmkiesbasis::opendelen4()
{
    openoefening("frmdelen4");
}

void frmkiesbasis::leeg()
{
}

} // namespace shell
