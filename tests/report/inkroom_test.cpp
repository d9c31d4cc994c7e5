// The ink check's room to sign and blanks between texts, on small layouts where the distances are known.
#include "report/engine.h"
#include "report_support.h"
#include "support/ink.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

class InkRoom : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        // The shared signature block, as the documents place it.
        QDir(dir.path()).mkpath(QStringLiteral("fragments"));
        ASSERT_TRUE(QFile::copy(reportsFolder() + QStringLiteral("/fragments/signed_by.json"),
                                dir.filePath(QStringLiteral("fragments/signed_by.json"))));
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("x"), 1}});
    }
    Document render(const QString& items) {
        writeLayout(dir.path(), QStringLiteral("reroom"),
                    R"j({"page": {"margins": {"left": 30, "right": 20, "top": 10, "bottom": 20}},
                         "font": {"family": "Laksaman", "size": 16, "lineSpacing": 0.793},
                         "detail": {"height": 120, "items": [)j" +
                        items.toUtf8() + "]}}");
        ReportEngine engine(data, dir.path());
        return engine.render({QStringLiteral("reroom"), QStringLiteral("prtemp1")});
    }
    // A sentence (its lowest ink, the lower vowel of ปฏิบัติ, about 2 mm under its baseline at 7 mm) and
    // a signature block of the shared fragment whose dotted line stands `below` mm under the
    // sentence's box; more items after.
    Document sentenceAndSignature(double below, const QString& more = {}) {
        return render(QStringLiteral(R"j(
            {"type": "label", "name": "sentence", "x": 0, "y": 0, "w": 160, "h": 7, "valign": "baseline",
             "text": "จึงเรียนมาเพื่อโปรดพิจารณาปฏิบัติ"},
            {"type": "use", "fragment": "signed_by", "name": "officer", "x": 52, "y": %1,
             "with": {"name": "'นางสาวกาญจนา ศรีสุข'", "caption": "'เจ้าหน้าที่'"}})j")
                          .arg(7 + below - 9.4) +
                      more);
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(InkRoom, ASigningLineNeedsFifteenMillimetresUnderTheTextAbove) {
    // The sentence's lower vowel hangs about 2 mm under its box: 16 mm under the box leaves about 14.
    struct Case {
        double below;
        bool room;
    };
    for (const Case c : {Case{14.5, false}, Case{16, false}, Case{18, true}, Case{30, true}}) {
        const auto found = test::ink::signingRoom(sentenceAndSignature(c.below));
        EXPECT_EQ(found.empty(), c.room) << c.below << " mm:\n" << test::ink::describe(found).toStdString();
        if (!found.empty()) {
            EXPECT_TRUE(found[0].what.contains(QStringLiteral("officer.sign_label")))
                << found[0].what.toStdString();
            EXPECT_TRUE(found[0].what.contains(QStringLiteral("sentence"))) << found[0].what.toStdString();
        }
    }
}

TEST_F(InkRoom, OnlyTheInkAboveTheSigningLineCounts) {
    // Beside the signature (left of its ลงชื่อ) and under it (its own name, a date) nothing counts;
    // a rule across it does, as a text that begins with ลงชื่อ and its own dots do.
    const QString beside = QStringLiteral(R"j(,
        {"type": "label", "name": "approve", "x": 0, "y": 21, "w": 40, "h": 7, "valign": "baseline", "text": "อนุมัติ"},
        {"type": "label", "name": "date", "x": 60, "y": 40, "w": 60, "h": 7, "valign": "baseline", "text": "วันที่ 28 พฤศจิกายน 2567"})j");
    EXPECT_TRUE(test::ink::signingRoom(sentenceAndSignature(20, beside)).empty());

    const QString rule = QStringLiteral(R"j(,
        {"type": "line", "name": "rule", "x": 0, "y": 20, "w": 160, "h": 0})j");
    const auto ruled = test::ink::signingRoom(sentenceAndSignature(20, rule));
    ASSERT_EQ(ruled.size(), 1u);
    EXPECT_TRUE(ruled[0].what.contains(QStringLiteral("rule"))) << ruled[0].what.toStdString();

    const auto composed = test::ink::signingRoom(render(QStringLiteral(R"j(
        {"type": "label", "name": "sentence", "x": 0, "y": 0, "w": 160, "h": 7, "valign": "baseline", "text": "ได้รับของไปถูกต้องแล้ว"},
        {"type": "label", "name": "receiver", "x": 20, "y": 10, "w": 100, "h": 7, "valign": "baseline",
         "text": "ลงชื่อ..............................ผู้รับของ"})j")));
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_TRUE(composed[0].what.contains(QStringLiteral("receiver"))) << composed[0].what.toStdString();
}

TEST_F(InkRoom, TwoSignaturesSideBySideEachMeasureOverTheirOwnWidth) {
    // A sentence that ends before the second block: only the first lacks room.
    const auto found = test::ink::signingRoom(render(QStringLiteral(R"j(
        {"type": "label", "name": "sentence", "x": 0, "y": 0, "w": 70, "h": 7, "valign": "baseline", "text": "จึงเรียนมาเพื่อโปรดพิจารณา"},
        {"type": "use", "fragment": "signed_by", "name": "left", "x": 0, "y": 6, "with": {"name": "'ก'"}},
        {"type": "use", "fragment": "signed_by", "name": "right", "x": 85, "y": 6, "with": {"name": "'ข'"}})j")));
    ASSERT_EQ(found.size(), 1u) << test::ink::describe(found).toStdString();
    EXPECT_TRUE(found[0].what.contains(QStringLiteral("left.sign_label"))) << found[0].what.toStdString();
}

TEST_F(InkRoom, AValueRunsIntoTheCaptionAfterItWithNoBlank) {
    // A number and the caption after it on one baseline (the caption smaller), at gaps from none to
    // a typed blank; texts on other lines never count.
    struct Case {
        double captionX;
        bool clean;
    };
    for (const Case c : {Case{30, false}, Case{30.3, false}, Case{32.5, true}}) {
        const auto found = test::ink::captionGaps(render(QStringLiteral(R"j(
            {"type": "field", "name": "number", "x": 0, "y": 0, "w": 30, "h": 7, "valign": "baseline", "align": "right",
             "expr": "'ศธ 04002/123'"},
            {"type": "label", "name": "dated", "x": %1, "y": 0, "w": 30, "h": 7, "valign": "baseline", "text": "ลงวันที่",
             "font": {"size": 12}},
            {"type": "label", "name": "below", "x": 0, "y": 7.4, "w": 160, "h": 7, "valign": "baseline", "text": "ลงวันที่"})j")
                                                             .arg(c.captionX)));
        EXPECT_EQ(found.empty(), c.clean) << c.captionX << ":\n" << test::ink::describe(found).toStdString();
        if (!found.empty()) {
            ASSERT_EQ(found.size(), 1u) << test::ink::describe(found).toStdString();
            EXPECT_TRUE(found[0].what.contains(QStringLiteral("number"))) << found[0].what.toStdString();
            EXPECT_TRUE(found[0].what.contains(QStringLiteral("dated"))) << found[0].what.toStdString();
        }
    }
}

// A page filled by its first band, then a band on page 2 (the engine moves it there whole, nothing
// of page 1 with it, as no signer's block or kept item asks it to): what that band opens page 2 with.
TEST_F(InkRoom, WhatAPageBreakPartsFromWhatItBelongsTo) {
    struct Case {
        const char* name;
        const char* first; // the end of page 1
        const char* next;  // the band that opens page 2
        const char* found; // what the check names, or nothing
    };
    const Case cases[] = {
        {"a signer alone", "", R"j({"type": "label", "name": "officer", "y": 2, "h": 7, "text": "ลงชื่อ"})j",
         "signer officer opens the page with 0 line(s)"},
        {"a signer under a heading", "",
         R"j({"type": "label", "name": "agree", "y": 2, "h": 7, "text": "เห็นชอบ"},
             {"type": "label", "name": "officer", "y": 20, "h": 7, "text": "ลงชื่อ"})j",
         "signer officer opens the page with 1 line(s)"},
        {"a signer under two lines", "",
         R"j({"type": "label", "name": "opinion", "y": 2, "w": 160, "h": 7, "text": "ความเห็น"},
             {"type": "label", "name": "opinion2", "y": 9.4, "w": 160, "h": 7, "text": "เห็นควรอนุมัติ"},
             {"type": "label", "name": "officer", "y": 28, "h": 7, "text": "ลงชื่อ"})j",
         nullptr},
        {"a total alone", "",
         R"j({"type": "label", "name": "total_label", "y": 2, "w": 40, "h": 7, "text": "รวมเป็นเงิน"},
             {"type": "field", "name": "total", "x": 50, "y": 2, "w": 40, "h": 7, "expr": "'1,000.00'"})j",
         "total total_label «รวมเป็นเงิน» opens the page"},
        {"a total under its table's last row", "",
         R"j({"type": "box", "name": "row", "y": 0, "w": 160, "h": 6},
             {"type": "label", "name": "total_label", "y": 7, "w": 40, "h": 7, "text": "รวมเป็นเงิน"},
             {"type": "field", "name": "total", "x": 50, "y": 7, "w": 40, "h": 7, "expr": "'1,000.00'"})j",
         nullptr},
        {"a sentence that begins with รวม", "",
         R"j({"type": "label", "name": "body", "y": 2, "w": 160, "h": 7,
              "text": "รวมทั้งกำหนดหลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ"})j",
         nullptr},
        {"a value parted from its caption",
         R"j(, {"type": "label", "name": "criterion_label", "y": 250, "w": 80, "h": 7, "text": "2. เกณฑ์การพิจารณา"})j",
         R"j({"type": "field", "name": "criterion", "y": 2, "w": 80, "h": 7, "expr": "'เกณฑ์ราคา'"})j",
         "value criterion stands on a page without its caption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeLayout(dir.path(), QStringLiteral("rebreak"),
                    QByteArray(R"j({"page": {"margins": {"left": 30, "right": 20, "top": 10, "bottom": 20}},
                         "font": {"family": "Laksaman", "size": 16, "lineSpacing": 0.793},
                         "detail": {"height": 260, "items": [
                             {"type": "label", "name": "body", "w": 160, "h": 7, "text": "บันทึกข้อความ"})j") +
                        c.first + R"j(]},
                         "summary": {"height": 40, "items": [)j" +
                        c.next + "]}}");
        const Document d =
            ReportEngine(data, dir.path()).render({QStringLiteral("rebreak"), QStringLiteral("prtemp1")});
        ASSERT_EQ(d.pages.size(), 2u);
        const auto found = test::ink::partedAtBreaks(d);
        if (!c.found) {
            EXPECT_TRUE(found.empty()) << test::ink::describe(found).toStdString();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << test::ink::describe(found).toStdString();
        EXPECT_EQ(found[0].page, 1u);
        EXPECT_TRUE(found[0].what.contains(QString::fromUtf8(c.found))) << found[0].what.toStdString();
    }
}

} // namespace
} // namespace mrv::report
