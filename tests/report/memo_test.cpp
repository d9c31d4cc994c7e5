// The sample memo page: memo head, Thai text, print modes, element flags and emblems.
#include "report/engine.h"
#include "report_support.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

const QString kBodyWords =
    QStringLiteral("ด้วยงานพัสดุโรงเรียนมีความประสงค์จะขอซื้อวัสดุสำนักงานเพื่อใช้ในการเรียนการสอนของนักเรียน "
                   "ที่ น้ำ ปี๊ ญู ซึ่งได้รับอนุมัติเงินงบประมาณแล้ว จึงขออนุมัติจัดซื้อตามรายการที่แนบมาพร้อมนี้");

class Memo : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
        data.setVariable(QStringLiteral("school"), QStringLiteral("โรงเรียนบ้านหนองบัววิทยาคม"));
        data.setRow(QStringLiteral("master1"), {{QStringLiteral("idno"), 12}});
        MemoSlots memo;
        memo.body = kBodyWords;
        setMemoSlots(data, memo);
    }
    Document render() {
        ReportEngine engine(data, reportsFolder());
        return engine.render({QStringLiteral("rememo"), QStringLiteral("master1")});
    }
    QString pdf(const QString& stem = QStringLiteral("memo")) {
        const QString file = dir.filePath(stem + QStringLiteral(".pdf"));
        ReportEngine engine(data, reportsFolder());
        engine.writePdf({QStringLiteral("rememo"), QStringLiteral("master1")}, file);
        return file;
    }
    void makeEmblem(const QString& name) {
        QDir(dir.path()).mkpath(QStringLiteral("pictures"));
        QImage img(120, 150, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setBrush(Qt::darkRed);
        p.drawEllipse(10, 10, 100, 130);
        p.end();
        ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("pictures/") + name)));
    }
    static int images(const Document& d) {
        int n = 0;
        for (const Page& page : d.pages)
            for (const Op& op : page.ops)
                n += std::holds_alternative<ImageOp>(op);
        return n;
    }
    static int dottedLines(const Document& d) {
        int n = 0;
        for (const Page& page : d.pages)
            for (const Op& op : page.ops)
                if (const auto* l = std::get_if<LineOp>(&op)) n += l->style == LineStyle::Dot;
        return n;
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(Memo, PrintsTheHeadBodyAmountAndSignerInOrder) {
    makeEmblem(QStringLiteral("emblem_krut.png"));
    data.setDta(10, 1);
    const QString file = pdf();
    const QString text = pdfText(file);
    const QStringList expected = {QStringLiteral("บันทึกข้อความ"),
                                  QStringLiteral("ส่วนราชการ"),
                                  QStringLiteral("อำเภอเมือง จังหวัดขอนแก่น"),
                                  QStringLiteral("ที่"),
                                  QStringLiteral("ศธ 04002/123"),
                                  QStringLiteral("วันที่"),
                                  QStringLiteral("5 มีนาคม 2567"),
                                  QStringLiteral("เรื่อง"),
                                  QStringLiteral("ขออนุมัติจัดซื้อวัสดุสำนักงาน"),
                                  QStringLiteral("เรียน"),
                                  QStringLiteral("ที่ น้ำ ปี๊ ญู"),
                                  QStringLiteral("เป็นเงินทั้งสิ้น"),
                                  QStringLiteral("12,345.50"),
                                  QStringLiteral("(หนึ่งหมื่นสองพันสามร้อยสี่สิบห้าบาทห้าสิบสตางค์)"),
                                  QStringLiteral("ลงชื่อ"),
                                  QStringLiteral("(นางสาวสมใจ ตั้งใจ)"),
                                  QStringLiteral("เจ้าหน้าที่พัสดุ")};
    qsizetype at = 0;
    for (const QString& e : expected) {
        const qsizetype found = text.indexOf(e, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << e.toStdString() << "\n" << text.toStdString();
        at = found + e.size();
    }
    // For looking at the stacked marks of "ที่ น้ำ ปี๊ ญู" (the body's second line) and the memo head.
    keepForViewing(file, QStringLiteral("report_memo"));
}

TEST_F(Memo, PrintModesShowTheFormTheDataOrBoth) {
    struct Case {
        int mode;
        bool wording; // fixed texts and dotted lines
        bool data;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.mode);
        data.setDta(5, c.mode);
        const Document d = render();
        EXPECT_EQ(bool(whereDrawn(d, 0, QStringLiteral("บันทึกข้อความ"))), c.wording);
        EXPECT_EQ(bool(whereDrawn(d, 0, QStringLiteral("เรื่อง"))), c.wording);
        EXPECT_EQ(dottedLines(d) > 0, c.wording);
        EXPECT_EQ(bool(whereDrawn(d, 0, QStringLiteral("ศธ 04002/123"))), c.data);
        EXPECT_EQ(bool(whereDrawn(d, 0, QStringLiteral("12,345.50"))), c.data);
        // The memo's page number is printed in every mode; a one-page memo has none.
        EXPECT_EQ(d.pages.size(), 1u);
    }
}

TEST_F(Memo, ModeOneLeavesTheValuesWhereTheFormPrintsThem) {
    // Data only is for paper with the form already printed on it: same places as in mode 2.
    data.setDta(5, 2);
    const Document both = render();
    data.setDta(5, 1);
    const Document dataOnly = render();
    for (const QString& t : {QStringLiteral("ศธ 04002/123"), QStringLiteral("12,345.50")}) {
        const auto a = whereDrawn(both, 0, t);
        const auto b = whereDrawn(dataOnly, 0, t);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*a, *b);
    }
}

TEST_F(Memo, ElementFlagsLeaveOutTheirElementsOnly) {
    // Element 4 is the subject line, element 7 the amount.
    data.setDta(6, QStringLiteral("11101101"));
    const Document d = render();
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("เรื่อง")));
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("ขออนุมัติจัดซื้อวัสดุสำนักงาน")));
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("เป็นเงินทั้งสิ้น")));
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("12,345.50")));
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("ศธ 04002/123")));
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("เรียน")));
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("(นางสาวสมใจ ตั้งใจ)")));

    // Fewer flags than elements: the elements without a flag print.
    data.setDta(6, QStringLiteral("1"));
    const Document shortFlags = render();
    EXPECT_TRUE(whereDrawn(shortFlags, 0, QStringLiteral("เรื่อง")));
}

TEST_F(Memo, EmblemCodesPrintTheirPictureOrNone) {
    makeEmblem(QStringLiteral("emblem_krut.png"));
    makeEmblem(QStringLiteral("school.png"));
    data.setRow(
        QStringLiteral("kaddress"),
        {{QStringLiteral("imagepp1"), pad(dir.filePath(QStringLiteral("pictures/school.png")), 100)}});
    struct Case {
        int code;
        int images;
    };
    // 1 present; 2 and 3 missing files; 4 the school's own picture; 5 none.
    for (const Case c : {Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{4, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.code);
        data.setDta(10, c.code);
        const Document d = render();
        EXPECT_EQ(images(d), c.images);
        // A missing picture loses nothing else.
        EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("บันทึกข้อความ")));
    }
    // The emblem stands at the top left, 1.5 cm high.
    data.setDta(10, 1);
    const Document d = render();
    for (const Op& op : d.pages[0].ops)
        if (const auto* img = std::get_if<ImageOp>(&op)) {
            EXPECT_NEAR(img->rect.height(), mm(15), 1);
            EXPECT_NEAR(img->rect.left(), mm(30), 1);
        }
    // The school's picture path pointing at nothing prints no emblem.
    data.setRow(QStringLiteral("kaddress"),
                {{QStringLiteral("imagepp1"), pad(dir.filePath(QStringLiteral("gone.jpg")), 100)}});
    data.setDta(10, 4);
    EXPECT_EQ(images(render()), 0);
    // Nor does one outside the installation, however real the picture: a network path is never followed.
    QTemporaryDir elsewhere;
    QImage(8, 8, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("school.png")));
    for (const QString& path : {elsewhere.filePath(QStringLiteral("school.png")),
                                QStringLiteral("\\\\otherhost\\pictures\\school.png")}) {
        data.setRow(QStringLiteral("kaddress"), {{QStringLiteral("imagepp1"), pad(path, 100)}});
        EXPECT_EQ(images(render()), 0) << path.toStdString();
    }
}

// A picture item read whatever path its layout or the data gave it: it is confined to the
// installation's folders as the emblem is (a relative path under the program folder).
TEST_F(Memo, PictureItemsReadOnlyInsideTheInstallation) {
    makeEmblem(QStringLiteral("logo.png"));
    writeLayout(
        dir.path(), QStringLiteral("repicture"),
        R"j({"title": {"height": 30, "items": [{"type": "picture", "w": 20, "h": 20, "path": "prtemp1.ln1"}]}})j");
    QTemporaryDir elsewhere;
    QImage(8, 8, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("logo.png")));
    const QString outside = QDir(dir.path()).relativeFilePath(elsewhere.filePath(QStringLiteral("logo.png")));
    struct Case {
        QString path;
        int images;
    };
    const Case cases[] = {
        {QStringLiteral("pictures/logo.png"), 1},
        {dir.filePath(QStringLiteral("pictures/logo.png")), 1},
        {QStringLiteral("pictures/../pictures/logo.png"), 1},
        {outside, 0}, // ../ out of the program folder
        {elsewhere.filePath(QStringLiteral("logo.png")), 0},
        {QStringLiteral("\\\\otherhost\\pictures\\logo.png"), 0},
        {QStringLiteral("//otherhost/pictures/logo.png"), 0},
        {QStringLiteral("pictures/none.png"), 0},
    };
    ReportEngine engine(data, dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), c.path}});
        EXPECT_EQ(images(engine.render({QStringLiteral("repicture"), QStringLiteral("prtemp1")})), c.images);
    }
}

// A body longer than its page goes on on the next, numbered, from the first line that does not fit
// above the bottom margin; the signature follows the body's last line.
TEST_F(Memo, LongBodyWrapsAndContinuesOnANumberedSecondPage) {
    QString body;
    for (int i = 0; i < 30; ++i)
        body += kBodyWords + u' ';
    data.setDta(13, body.trimmed());
    const Document d = render();
    ASSERT_GE(d.pages.size(), 3u);
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("long"))), int(d.pages.size()));
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("- 1 -")));
    QString read;
    for (size_t page = 0; page < d.pages.size(); ++page) {
        if (page > 0) {
            EXPECT_TRUE(whereDrawn(d, page, QStringLiteral("- %1 -").arg(page + 1))) << page;
        }
        for (const Op& op : d.pages[page].ops)
            if (const auto* t = std::get_if<TextOp>(&op)) {
                EXPECT_LE(t->origin.y() + t->block->lines.back().baseline, mm(297 - 20))
                    << "page " << page + 1;
                if (t->item == QStringLiteral("body")) read += t->block->text();
            }
    }
    EXPECT_EQ(read, body.trimmed());
    EXPECT_TRUE(whereDrawn(d, d.pages.size() - 1, QStringLiteral("(นางสาวสมใจ ตั้งใจ)")));
}

} // namespace
} // namespace mrv::report
