// The targets: preview window, printer, PDF file; the run's printer and the fonts.
#include "report/engine.h"
#include "report_support.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPrintPreviewWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

class Targets : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
        writeLayout(dir.path(), QStringLiteral("retwo"), R"j({
          "detail": {"height": 200, "items": [{"type": "field", "expr": "prtemp1.ln1"}]}})j");
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), QStringLiteral("หน้าที่หนึ่ง")}});
        data.setRows(QStringLiteral("typd12"), {{{QStringLiteral("x"), 1}}, {{QStringLiteral("x"), 2}}});
    }
    void TearDown() override { setRunPrinter({}); }
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(Targets, PreviewWindowOpensOffscreenWithThePages) {
    ReportEngine engine(data, dir.path());
    // Two rows of a 200 mm detail band: two pages.
    std::unique_ptr<PreviewWindow> w =
        engine.openPreview({QStringLiteral("retwo"), QStringLiteral("typd12"), true});
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->document().pages.size(), 2u);
    EXPECT_EQ(w->pageCount(), 2);
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("retwo")));
    mrv::test::keepPicture(w.get(), QStringLiteral("report_preview.png"));
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Targets, PreviewOfAMissingLayoutOpensNoWindow) {
    ReportEngine engine(data, dir.path());
    EXPECT_THROW(engine.openPreview({QStringLiteral("renothere"), QStringLiteral("prtemp1")}), db::DbError);
}

TEST_F(Targets, PrintingWithoutAnyPrinterSaysSoInThai) {
    ReportEngine engine(data, dir.path());
    try {
        engine.print({QStringLiteral("retwo"), QStringLiteral("prtemp1")}, PrinterSet{});
        FAIL() << "printed with no printer";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintError::Kind::NoPrinter);
        EXPECT_EQ(e.message(), ReportEngine::noPrinterMessage());
        EXPECT_TRUE(e.message().contains(QStringLiteral("เครื่องพิมพ์")));
        EXPECT_FALSE(e.title().isEmpty());
    }
}

TEST_F(Targets, PrinterThatIsNotThereIsAnErrorNotAHang) {
    ReportEngine engine(data, dir.path());
    try {
        engine.print(
            {QStringLiteral("retwo"), QStringLiteral("prtemp1")},
            PrinterSet{{QStringLiteral("marovin-no-such-queue")}, QStringLiteral("marovin-no-such-queue")});
        FAIL() << "printed to a printer that does not exist";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintError::Kind::Output);
        EXPECT_TRUE(e.message().contains(QStringLiteral("marovin-no-such-queue")));
    }
}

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
    EXPECT_NEAR(foot->y(), mm(210 - 10 - 10), 1);
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    engine.writePdf(r, pdf);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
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
    QFile junk(fonts + QStringLiteral("/readme.txt"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();
    EXPECT_EQ(registerFonts(fonts), 2);
    EXPECT_EQ(registerFonts(fonts), 2); // again: the same two, not added twice
    EXPECT_EQ(registerFonts(dir.filePath(QStringLiteral("nothing"))), 0);
}

} // namespace
} // namespace mrv::report
