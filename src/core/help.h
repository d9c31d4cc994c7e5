#pragma once
// Help: the manuals (PDF files of the program folder's manuals/ folder) and the maker's web pages,
// opened through the desktop's shell, and the explanation chains of some forms' help buttons. A
// missing manual or a page that cannot be reached opens nothing, without a message of the program's
// own.
#include <QString>

namespace mrv {

// The web pages of the help, settings of the program's marovin.ini:
//   [web]
//   home=https://...            the maker's home page (hw1, the No answer of hw; the help menu's entry)
//   home_label=...              its label in the question of hw
//   lessons=https://...         the video lessons (hw2)
//   edition_lessons=https://... the video lessons of this edition (the Cancel answer of hw)
struct WebPages {
    QString home, homeLabel, lessons, editionLessons;
    static WebPages read(const QString& programFolder);
};
// The pages of this run's program folder.
WebPages webPages();
// The caption of the help menu's entry for the maker's site: its address; while none is set, its
// label, or a plain name for it, so that the entry never stands there blank.
QString webSiteCaption();

// Only an http or https address with a host is ever opened.
bool isWebAddress(const QString& address);
bool openWebPage(const QString& address);

// The full path of a manual or help picture in the program folder's manuals/ folder.
QString manualPath(const QString& file);
// Opens a manual that is there; false when it is missing.
bool openManual(const QString& file);

// The question: the manual at a page (Yes), the home page (No) or this edition's video lessons
// (Cancel or Esc).
void hw(const QString& page, const QString& topic);
// The reader's go-to-page keys and the page to type, then the user manual.
void hw3(const QString& page, const QString& topic);
void hw1(); // the home page
void hw2(); // the video lessons
void hw4(); // setting up stand-alone and LAN working
void hw5(); // the useful life of assets
void hw6(); // the register, type and kind classification
void hw7(); // printer and paper settings

// The explanation chains: boxes one after another, each with an OK button.
void rakaklang();  // the six sources of a reference price
void codeown();    // the transfer code
void formcenter(); // the case hub's four steps
void P_namebu();   // a person's two positions

} // namespace mrv
