// The targets: preview window, printer, PDF file; the run's printer and the fonts.
#include "report/printers/printers.h"
#include "report/printers/printing.h"
#include "report_support.h"
#include "support/modal.h"
#include "support/scripted.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

// Checks how a rendered report leaves the program: through the preview window, a named printer or
// a PDF file, along with the choice of printer and the registering of fonts. The fixture writes
// the layout "retwo", whose detail band is 200 mm high and draws prtemp1.ln1, into a temporary
// program folder, and fills a MemoryDataSource with one prtemp1 row and two typd12 rows. Tests
// that print build a ReportEngine over that folder and that data, so a row must be set before the
// print that shows it. The run's printer is state outside the fixture, so it is cleared after the
// test.
class Targets : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        // A fatal failure in SetUp makes googletest skip the test body, so nothing runs against a
        // folder that was never created.
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
        writeLayout(dir.path(), QStringLiteral("retwo"), R"j({
          "detail": {"height": 200, "items": [{"type": "field", "expr": "prtemp1.ln1"}]}})j");
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), QStringLiteral("หน้าที่หนึ่ง")}});
        // The layout reads nothing from typd12. The rows matter by their number, as a print of all
        // rows places a detail band for each.
        data.setRows(QStringLiteral("typd12"), {{{QStringLiteral("x"), 1}}, {{QStringLiteral("x"), 2}}});
    }
    // The run's printer outlives the fixture object; without this, a name set by one test would
    // steer the choice of printer in the next.
    void TearDown() override { setRunPrinter({}); }
    // Deletes the folder and what was written into it when the fixture is destroyed. Engines are
    // locals of the test bodies, so they are gone by then.
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(Targets, PreviewWindowOpensOffscreenWithThePages) {
    ReportEngine engine(data, dir.path());
    // Two rows of a 200 mm detail band: two pages.
    std::unique_ptr<PreviewWindow> w =
        openPreview(engine, {QStringLiteral("retwo"), QStringLiteral("typd12"), true});
    ASSERT_TRUE(w);
    w->show();
    // Showing is asynchronous: the wait and the event round below let the window reach its final
    // state before it is examined.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->document().pages.size(), 2u);
    EXPECT_EQ(w->pageCount(), 2);
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("retwo")));
    mrv::test::keepPicture(w.get(), QStringLiteral("report_preview.png"));
    w->close();
    // The unique_ptr still owns the window after close(), so it can be asked here. A window that
    // deleted itself on closing would leave w dangling.
    EXPECT_FALSE(w->isVisible());
}

// Thai whose marks stack, join or sit below: what a PDF made from a print must give back as typed.
const QStringList kThai = {QStringLiteral("บันทึกข้อความ"), QStringLiteral("ผู้อำนวยการ"), QStringLiteral("หน้า"),
                           QStringLiteral("น้ำดื่ม"), QStringLiteral("กตัญญู")};

// True if a UTF-16 unit lies in the private use area U+E000 to U+F8FF, where Thai fonts may keep
// shifted forms of their marks. The letter U+0E01 is outside it and U+F701 inside. Surrogates end
// at U+DFFF, so they do not count. A hit means the PDF gives back glyph codes, not the typed
// characters.
bool hasPrivateUse(const QString& s) {
    return std::any_of(s.begin(), s.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

// The preview as the user has it: opened large enough for its whole toolbar, and its Print, then the
// print dialog's "Print to File (PDF)", writing the file through the PDF target: the text reads back
// as typed, the marks whole.
TEST_F(Targets, ThePreviewShowsItsWholeToolbarAndItsPrintToFileCarriesTheTypedText) {
    // Collects the messages the user would have seen; the last check of the test expects none.
    mrv::test::TestSession s;
    data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), kThai.join(u' ')}});
    ReportEngine engine(data, dir.path());
    std::unique_ptr<PreviewWindow> w =
        openPreview(engine, {QStringLiteral("retwo"), QStringLiteral("prtemp1")});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    // The area without panels or task bars. The window has to leave 16 pixels of it free across
    // and 48 down: on an area of 1920 x 1032 it may be at most 1904 x 984.
    const QRect free = w->screen()->availableGeometry();
    EXPECT_LE(w->width() + 16, free.width());
    EXPECT_LE(w->height() + 48, free.height());
    auto* bar = w->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // This is the name Qt gives the toolbar's own overflow button. If no such button exists, the
    // check is skipped, and the geometry check further down still catches a Print button that is
    // cut off.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        EXPECT_FALSE(more->isVisible()) << "part of the toolbar is behind its overflow";
    }
    ASSERT_NE(w->printAction(), nullptr);
    QWidget* print = bar->widgetForAction(w->printAction());
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    // Both rectangles are in the toolbar's coordinates, as geometry() is relative to the parent. A
    // visible button can still stick out of its bar, which isVisible() would not show.
    EXPECT_TRUE(bar->rect().contains(print->geometry()));

    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    // Set by the handler, so that a dialog that never opened is told apart from one that opened
    // and wrote nothing.
    bool asked = false;
    // The handler has to be in place before trigger(), which comes back only once the modal dialog
    // is done. That also keeps the captured locals alive while it runs.
    mrv::test::whenModal<QPrintDialog>([&](QPrintDialog* d) {
        asked = true;
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        QPushButton* ok = nullptr;
        // The button is found by its text, which includes the ampersand of the shortcut; comparing
        // with "Print" would find nothing.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Print")) ok = b;
        if (!printers || !name || !ok) {
            ADD_FAILURE() << "the print dialog has no printer list, file name or Print button";
            // Closes the dialog before giving up. Returning with it still open would leave
            // trigger() waiting.
            d->reject();
            return;
        }
        // The PDF entry is chosen before the name is typed, since the file name belongs to that
        // target. Selecting the whole field then makes the typed path replace a proposed name
        // rather than extend it.
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, file);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    w->printAction()->trigger();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(w->isVisible()); // printed: the preview closes
    ASSERT_TRUE(QFile::exists(file));
    const QString text = pdfText(file);
    for (const QString& word : kThai)
        EXPECT_TRUE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
    // Finding the words does not rule out stray codes between them, so the whole text is searched.
    EXPECT_FALSE(hasPrivateUse(text));
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

// A printer chosen by name that makes PDF files: the file is asked for and written by the PDF target;
// a cancelled file chooser writes nothing.
TEST_F(Targets, APdfPrinterChosenByNameWritesThroughThePdfTarget) {
    // A printer counts by its name or by its driver: "Office" is a PDF printer through "Generic
    // CUPS-PDF Printer" alone, "PDF" through its name with an empty driver.
    struct Case {
        const char *name, *driver;
        bool pdf;
    };
    for (const Case& c :
         {Case{"Microsoft Print to PDF", "", true}, Case{"Office", "Generic CUPS-PDF Printer", true},
          Case{"PDF", "", true}, Case{"HP-LaserJet-1020", "HP LaserJet 1020 Foomatic", false},
          Case{"Canon-Lab", "", false}})
        EXPECT_EQ(isPdfPrinter(QString::fromUtf8(c.name), QString::fromUtf8(c.driver)), c.pdf) << c.name;

    mrv::test::TestSession s;
    data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), kThai.join(u' ')}});
    ReportEngine engine(data, dir.path());
    // The names come first, then the default. No run printer is set, so the default is the one
    // that gets used.
    const PrinterSet pdfPrinter{{QStringLiteral("Microsoft Print to PDF")},
                                QStringLiteral("Microsoft Print to PDF")};
    const QString file = dir.filePath(QStringLiteral("chosen"));
    // One answer for the file chooser. The first print uses it up, so the second finds none and
    // counts as cancelled. The path has no file type, which lets the test see ".pdf" being added.
    s.desktop.files.saves = {file};
    print(engine, {QStringLiteral("retwo"), QStringLiteral("prtemp1")}, pdfPrinter);
    ASSERT_EQ(s.desktop.files.proposed.size(), 1u);
    EXPECT_TRUE(s.desktop.files.proposed[0].endsWith(QLatin1String("/retwo.pdf")));
    ASSERT_TRUE(QFile::exists(file + QStringLiteral(".pdf"))); // the file type is added
    const QString text = pdfText(file + QStringLiteral(".pdf"));
    for (const QString& word : kThai)
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_FALSE(hasPrivateUse(text));

    print(engine, {QStringLiteral("retwo"), QStringLiteral("prtemp1")}, pdfPrinter); // cancelled
    // The chooser was opened a second time, yet the folder still holds just the first file.
    EXPECT_EQ(s.desktop.files.proposed.size(), 2u);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}),
              QStringList{QStringLiteral("chosen.pdf")});
}

// The error comes out of openPreview itself, so the caller is never handed a window without pages.
TEST_F(Targets, PreviewOfAMissingLayoutOpensNoWindow) {
    ReportEngine engine(data, dir.path());
    EXPECT_THROW(openPreview(engine, {QStringLiteral("renothere"), QStringLiteral("prtemp1")}), db::DbError);
}

TEST_F(Targets, PrintingWithoutAnyPrinterSaysSoInThai) {
    ReportEngine engine(data, dir.path());
    // EXPECT_THROW would not give access to the error's kind and text, hence the try block. FAIL()
    // returns from the test and throws nothing that the handler could swallow.
    try {
        print(engine, {QStringLiteral("retwo"), QStringLiteral("prtemp1")}, PrinterSet{});
        FAIL() << "printed with no printer";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintError::Kind::NoPrinter);
        EXPECT_EQ(e.message(), noPrinterMessage());
        // Comparing with noPrinterMessage() alone would pass for a text in another language; this
        // pins the Thai word for printer.
        EXPECT_TRUE(e.message().contains(QStringLiteral("เครื่องพิมพ์")));
        EXPECT_FALSE(e.title().isEmpty());
    }
}

// The name is both listed and the default, so choosing it succeeds and the fault appears only on
// output. That is why the kind is Output and not NoPrinter.
TEST_F(Targets, PrinterThatIsNotThereIsAnErrorNotAHang) {
    ReportEngine engine(data, dir.path());
    try {
        print(engine, {QStringLiteral("retwo"), QStringLiteral("prtemp1")},
              PrinterSet{{QStringLiteral("marovin-no-such-queue")}, QStringLiteral("marovin-no-such-queue")});
        FAIL() << "printed to a printer that does not exist";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintError::Kind::Output);
        EXPECT_TRUE(e.message().contains(QStringLiteral("marovin-no-such-queue")));
    }
}

// The order of choice: the chosen name if it is listed, else the default, else a listed printer,
// else none. "Gone" is not in the list, so it yields the default "Canon-Lab"; with no default, the
// single entry "Only" is taken.
TEST_F(Targets, RunPrinterIsUsedWhenItIsThereElseTheDefault) {
    const PrinterSet printers{{QStringLiteral("HP-Office"), QStringLiteral("Canon-Lab")},
                              QStringLiteral("Canon-Lab")};
    struct Case {
        const char* chosen;
        PrinterSet printers;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"HP-Office", printers, QStringLiteral("HP-Office")},
        {"", printers, QStringLiteral("Canon-Lab")},
        {"Gone", printers, QStringLiteral("Canon-Lab")},
        {"", PrinterSet{{QStringLiteral("Only")}, {}}, QStringLiteral("Only")},
        {"HP-Office", PrinterSet{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(choosePrinter(QString::fromUtf8(c.chosen), c.printers), c.expected);
    }
    // The blanks around the name are dropped when it is set. If they were kept, the name would
    // match no entry and the choice would fall back to "Canon-Lab".
    setRunPrinter(QStringLiteral(" HP-Office "));
    EXPECT_EQ(runPrinter(), QStringLiteral("HP-Office"));
    EXPECT_EQ(choosePrinter(runPrinter(), printers), QStringLiteral("HP-Office"));
}

TEST_F(Targets, PdfThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
    ReportEngine engine(data, dir.path());
    const QString target = dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    try {
        engine.writePdf({QStringLiteral("retwo"), QStringLiteral("prtemp1")}, target);
        FAIL() << "wrote into a missing folder";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintError::Kind::Output);
        EXPECT_TRUE(e.message().contains(target));
    }
    EXPECT_FALSE(QFile::exists(target));
    // The same engine is used again, to show that a failed write does not spoil the next one.
    const QString good = dir.filePath(QStringLiteral("out.pdf"));
    engine.writePdf({QStringLiteral("retwo"), QStringLiteral("prtemp1")}, good);
    EXPECT_TRUE(pdfText(good).contains(QStringLiteral("หน้าที่หนึ่ง")));
}

TEST_F(Targets, LandscapeLayoutPrintsLandscapePages) {
    writeLayout(dir.path(), QStringLiteral("rewide"), R"j({
      "page": {"orientation": "landscape", "margins": {"left": 10, "right": 10, "top": 10, "bottom": 10}},
      "detail": {"height": 10, "items": [{"type": "label", "w": 270, "text": "แนวนอน"}]},
      "pageFooter": {"height": 10, "items": [{"type": "label", "name": "foot", "w": 270, "text": "ท้ายหน้า"}]}})j");
    ReportEngine engine(data, dir.path());
    const PrintRequest r{QStringLiteral("rewide"), QStringLiteral("prtemp1")};
    const auto foot = whereDrawn(engine.render(r), 0, QStringLiteral("ท้ายหน้า"));
    ASSERT_TRUE(foot);
    // The footer's top edge: a landscape A4 page is 210 mm high, less the 10 mm bottom margin and
    // the 10 mm band, which gives 190 mm.
    EXPECT_NEAR(foot->y(), mm(210 - 10 - 10), 1);
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    engine.writePdf(r, pdf);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Also false when pdfinfo could not be started, so a machine without it fails here and not at
    // the pattern below.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // A4 is 297 x 210 mm; at 72 points to 25.4 mm that is about 841.89 x 595.28. The pattern
    // allows for rounding to 842, while a portrait page would have the numbers the other way
    // round.
    EXPECT_TRUE(out.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))))
        << out.toStdString();
}

TEST_F(Targets, FontsOfAFolderAreRegisteredOnce) {
    QDir(dir.path()).mkpath(QStringLiteral("fonts"));
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    // Faces no layout of the tests uses: the folder goes away after the test.
    for (const char* f : {"Garuda.ttf", "Garuda-Oblique.ttf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/tlwg/") + QLatin1String(f),
                                fonts + u'/' + QLatin1String(f)));
    // A file that is no font must neither be counted nor stop the others from being registered.
    QFile junk(fonts + QStringLiteral("/readme.txt"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();
    EXPECT_EQ(registerFonts(fonts), 2);
    EXPECT_EQ(registerFonts(fonts), 2); // again: the same two, not added twice
    // A folder that does not exist counts as one without fonts, not as an error.
    EXPECT_EQ(registerFonts(dir.filePath(QStringLiteral("nothing"))), 0);
}

} // namespace
} // namespace mrv::report
