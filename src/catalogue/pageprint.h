#pragma once
// The account page print (ftb109) without the window, opened from the account view on the snapshot:
// the page, the print mode, the headings, which lines and which column groups print, the heading
// and the barcode, then one page composed and printed through repd103.
#include "catalogue/accountcard.h"
#include "catalogue/cardheadings.h"
#include "catalogue/printchoices.h"

#include "core/printlayout.h"

#include <QString>
#include <QStringList>

#include <array>

namespace mrv::catalogue {

class AccountPagePrint {
public:
    // Page 1 of the account in the snapshot, every box ticked.
    AccountPagePrint();

    QString title() const;
    // The kind shown: "แผ่นที่ " type number "/" kind number, type and kind names.
    qint64 typeNumber() const { return typeNumber_; }
    qint64 kindNumber() const { return kindNumber_; }
    const QString& typeName() const { return typeName_; }
    const QString& kindName() const { return kindName_; }

    CardHeadings& headings() { return headings_; }
    PrintMode mode() const { return mode_; }
    void setMode(PrintMode m) { mode_ = m; }

    int pageCount() const { return pages_; }
    int page() const { return page_; }
    // The spinner changed: a value outside 1..pageCount shows page 1. The line boxes follow the page
    // and the heading box is ticked again; the barcode and column boxes keep their state.
    void setPage(int typed);

    struct LineBox {
        bool enabled = false;
        bool ticked = false;
    };
    const std::array<LineBox, 15>& lines() const { return lines_; }
    void setLine(int line, bool ticked); // 1..15; a disabled box stays clear
    bool heading() const { return heading_; }
    void setHeading(bool on) { heading_ = on; }
    bool barcode() const { return barcode_; }
    void setBarcode(bool on) { barcode_ = on; }
    const std::array<bool, 6>& columns() const { return columns_; }
    void setColumn(int group, bool on); // 1..6
    bool all() const { return all_; }
    // "พิมพ์ข้อมูลทุกรายการ": the heading, the barcode, the enabled line boxes from line 1 up to the
    // first disabled one and the six column boxes follow it.
    void setAll(bool ticked);

    CardChoices choices() const;
    // F8 (preview) and F9 (straight to the printer): the page composed, then repd103.
    bool print(PrintTarget target, const QString& pdfFile = {});

    static QStringList lineCaptions();
    static QStringList columnCaptions();
    struct Screen {
        PrintFormTexts form;
        QString sheetLabel, typeLabel, kindLabel, typeTip, kindTip, pagesLabel, pagesAfter, headingBox,
            allBox, barcodeBox, tableHeading, previewButton, printButton, printTip;
        Message paperAdvice;
    };
    static Screen screen();

private:
    void loadLines();

    qint64 typeNumber_ = 0, kindNumber_ = 0;
    QString typeName_, kindName_;
    CardHeadings headings_;
    PrintMode mode_ = kPreselectedMode;
    int pages_ = 0;
    int page_ = 1;
    std::array<LineBox, 15> lines_{};
    bool heading_ = true, barcode_ = true, all_ = true;
    std::array<bool, 6> columns_{true, true, true, true, true, true};
};

} // namespace mrv::catalogue
