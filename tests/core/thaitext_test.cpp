/*
 * Pins the exact Thai wording and the padding of dates, baht amounts, digits, case kinds and
 * fixed-width numbers, mostly as tables of input and expected text. Amounts enter as decimal text
 * and are turned into Decimal; tmon() and formnum() share one loop in expectAll(), which takes the
 * function to test as a pointer. Texts are compared character by character, so a changed blank,
 * tone mark or rounding step fails its row. The tests share no state and can run in any order.
 */
#include "core/numtext.h"
#include "core/thaitext.h"

#include <gtest/gtest.h>

#include "support/printers.h"

using namespace Qt::StringLiterals;
using mrv::Decimal;

namespace {

// ---- dates ----------------------------------------------------------------------------------------

struct DateWords {
    QDate date;
    // The three expected texts carry the names of the functions they are compared with.
    const char16_t* datetocw;
    const char16_t* datetoct;
    const char16_t* day_ngob;
};

// The Thai year is the Gregorian one plus 543, so 2024 gives 2567. datetocw() writes the weekday's
// abbreviation and the day without a leading zero, while datetoct() pads day and month to two
// digits. The rows cover all seven weekdays, because several abbreviations differ by a single
// letter.
TEST(ThaiDate, WholeDateTexts) {
    const DateWords cases[] = {
        {QDate(2024, 1, 1), u"จ 1 มกราคม 2567", u"01/01/2567", u"2567"},
        {QDate(2023, 10, 1), u"อา 1 ตุลาคม 2566", u"01/10/2566", u"2567"},
        {QDate(2024, 3, 5), u"อ 5 มีนาคม 2567", u"05/03/2567", u"2567"},
        {QDate(2024, 2, 29), u"พฤ 29 กุมภาพันธ์ 2567", u"29/02/2567", u"2567"},
        {QDate(2024, 5, 15), u"พ 15 พฤษภาคม 2567", u"15/05/2567", u"2567"},
        {QDate(2024, 4, 12), u"ศ 12 เมษายน 2567", u"12/04/2567", u"2567"},
        {QDate(2024, 6, 8), u"ส 8 มิถุนายน 2567", u"08/06/2567", u"2567"},
        // The fiscal year turns on 1 October.
        {QDate(2024, 9, 30), u"จ 30 กันยายน 2567", u"30/09/2567", u"2567"},
        {QDate(2024, 10, 1), u"อ 1 ตุลาคม 2567", u"01/10/2567", u"2568"},
        {QDate(2024, 12, 31), u"อ 31 ธันวาคม 2567", u"31/12/2567", u"2568"},
        {QDate(2023, 11, 16), u"พฤ 16 พฤศจิกายน 2566", u"16/11/2566", u"2567"},
        // The empty date reads as 1 January 2543, which was a Saturday.
        {QDate(), u"ส 1 มกราคม 2543", u"01/01/2543", u"2535"},
    };
    for (const auto& c : cases) {
        // The empty date has no ISO text, so a failure with a blank trace label belongs to the
        // last row.
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(mrv::datetocw(c.date), QString::fromUtf16(c.datetocw));
        EXPECT_EQ(mrv::datetoct(c.date), QString::fromUtf16(c.datetoct));
        // For the empty date this expects 2535, the lowest fiscal year, and not the 2543 that the
        // other two texts show: day_ngob() does not treat it as 1 January 2543.
        EXPECT_EQ(mrv::day_ngob(c.date), QString::fromUtf16(c.day_ngob));
    }
}

// The fiscal year is the Thai year, plus one from October on, and is then held in its range. 1
// October 1992 gives 2535 + 1 = 2536; 1 January 1980 would give 2523 and is raised to 2535; 1 June
// 2080 would give 2623 and is lowered to 2599.
TEST(ThaiDate, FiscalYearHeldBetween2535And2599) {
    const std::pair<QDate, const char*> cases[] = {
        {QDate(1980, 1, 1), "2535"},  {QDate(1992, 9, 30), "2535"}, {QDate(1992, 10, 1), "2536"},
        {QDate(2055, 9, 30), "2598"}, {QDate(2055, 10, 1), "2599"}, {QDate(2056, 9, 30), "2599"},
        {QDate(2080, 6, 1), "2599"},
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(mrv::day_ngob(date), QString::fromLatin1(expected))
            << date.toString(Qt::ISODate).toStdString();
}

TEST(ThaiDate, PartsOfADate) {
    const QDate d(2024, 3, 5);
    EXPECT_EQ(mrv::dayth(d), u"5"_s);
    EXPECT_EQ(mrv::daytoc(d), u"5"_s);
    // yearth() returns a number to calculate with, whereas yeartoc() returns the same year as
    // text.
    EXPECT_EQ(mrv::yearth(d), 2567);
    EXPECT_EQ(mrv::yeartoc(d), u"2567"_s);
    EXPECT_EQ(mrv::yeartoc1(d), u"67"_s);
    EXPECT_EQ(mrv::dayth(QDate(2024, 12, 31)), u"31"_s);
    EXPECT_EQ(mrv::yeartoc1(QDate(2000, 1, 1)), u"43"_s);
    // 2057 + 543 = 2600: the short year must keep both zeros and not shrink to a single 0.
    EXPECT_EQ(mrv::yeartoc1(QDate(2057, 1, 1)), u"00"_s);
}

// dayth(), monthth() and yearth() read the empty date as 1 January 2543. The functions with toc in
// their names, datetoct() and datetocw() apart, work from day 0 and year 0 instead, and only the
// month falls back to January.
TEST(ThaiDate, EmptyDateDiffersBetweenTheTwoFamilies) {
    const QDate empty;
    EXPECT_EQ(mrv::dayth(empty), u"1"_s);
    EXPECT_EQ(mrv::monthth(empty), u"มกราคม    "_s);
    EXPECT_EQ(mrv::yearth(empty), 2543);

    EXPECT_EQ(mrv::daytoc(empty), u"0"_s);
    EXPECT_EQ(mrv::monthtoc(empty), u"มกราคม"_s);
    EXPECT_EQ(mrv::monthtoc1(empty), u"ม.ค."_s);
    EXPECT_EQ(mrv::yeartoc(empty), u"543"_s);
    // The empty year is 0 + 543 = 543, only three digits long. Without its first two digits it
    // leaves 3, just as 2567 leaves 67.
    EXPECT_EQ(mrv::yeartoc1(empty), u"3"_s);
    EXPECT_EQ(mrv::datetoc(empty), u"0 มกราคม 543"_s);
    EXPECT_EQ(mrv::datetoc(QDate(2024, 2, 4)), u"4 กุมภาพันธ์ 2567"_s);
    EXPECT_EQ(mrv::datetocOrBlank(empty), QString());
    EXPECT_EQ(mrv::datetocOrBlank(QDate(2024, 2, 4)), u"4 กุมภาพันธ์ 2567"_s);

    // An impossible date (30 February) is no date at all.
    EXPECT_EQ(mrv::daytoc(QDate(2024, 2, 30)), u"0"_s);
    // QDate makes 30 February an invalid date, so each function gives the same result for it as
    // for the empty date: day 0 from daytoc(), but 1 January 2543 here.
    EXPECT_EQ(mrv::datetoct(QDate(2024, 2, 30)), u"01/01/2543"_s);

    // What a box or a list shows never turns the empty date into 1 January 2543.
    EXPECT_EQ(mrv::datetocwOrBlank(empty), QString());
    EXPECT_EQ(mrv::datetocwOrBlank(QDate(2024, 2, 30)), QString());
    EXPECT_EQ(mrv::datetocwOrBlank(QDate(2024, 1, 1)), u"จ 1 มกราคม 2567"_s);
}

TEST(ThaiDate, MonthNames) {
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"มกราคม", u"ม.ค."},  {u"กุมภาพันธ์", u"ก.พ."}, {u"มีนาคม", u"มี.ค."},    {u"เมษายน", u"เม.ย."},
        {u"พฤษภาคม", u"พ.ค."}, {u"มิถุนายน", u"มิ.ย."},  {u"กรกฎาคม", u"ก.ค."},  {u"สิงหาคม", u"ส.ค."},
        {u"กันยายน", u"ก.ย."},  {u"ตุลาคม", u"ต.ค."},   {u"พฤศจิกายน", u"พ.ย."}, {u"ธันวาคม", u"ธ.ค."},
    };
    // Day 28 exists in every month, so each of the twelve dates is valid and none falls into the
    // empty-date case.
    for (int m = 1; m <= 12; ++m) {
        const QDate d(2023, m, 28);
        const QString full = QString::fromUtf16(names[m - 1].first);
        EXPECT_EQ(mrv::monthtoc(d), full) << m;
        EXPECT_EQ(mrv::monthtoc1(d), QString::fromUtf16(names[m - 1].second)) << m;
        const QString padded = mrv::monthth(d);
        // monthth() fills the name with blanks on the right to ten characters.
        EXPECT_EQ(padded.size(), 10) << m; // vowel and tone marks count as characters
        EXPECT_EQ(padded.trimmed(), full) << m;
    }
    // Seven characters and three blanks, then a name that fills all ten places and gets no blank,
    // then nine characters and one blank.
    EXPECT_EQ(mrv::monthth(QDate(2024, 5, 1)), u"พฤษภาคม   "_s);
    EXPECT_EQ(mrv::monthth(QDate(2024, 2, 1)), u"กุมภาพันธ์"_s);
    EXPECT_EQ(mrv::monthth(QDate(2024, 11, 1)), u"พฤศจิกายน "_s);
}

// ---- numbers and baht ----------------------------------------------------------------------------

struct AmountCase {
    // Amounts are kept as text so that Decimal receives them exactly. As a double, 1.005 lies
    // slightly below its written value and would round down.
    const char* amount;
    const char16_t* expected;
};

// Accepts any function from a Decimal to a QString. The amount is added to the failure message,
// since all rows share one check.
void expectAll(QString (*fn)(const Decimal&), std::initializer_list<AmountCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(fn(Decimal(c.amount)), QString::fromUtf16(c.expected)) << c.amount;
}

// A whole amount ends in ถ้วน, and an amount below one baht names only its satang. A final 1 is
// read เอ็ด when higher digits stand before it in the same part, as in 11, 101 and 1001. Satang
// count as a part of their own, so 1.01 ends in หนึ่งสตางค์ although a baht digit precedes it.
TEST(ThaiBaht, SatangAndSmallAmounts) {
    expectAll(mrv::tmon, {
                             {"0", u"ศูนย์บาทถ้วน"},
                             {"0.01", u"หนึ่งสตางค์"},
                             {"0.05", u"ห้าสตางค์"},
                             {"0.10", u"สิบสตางค์"},
                             {"0.11", u"สิบเอ็ดสตางค์"},
                             {"0.20", u"ยี่สิบสตางค์"},
                             {"0.21", u"ยี่สิบเอ็ดสตางค์"},
                             {"0.50", u"ห้าสิบสตางค์"},
                             {"1", u"หนึ่งบาทถ้วน"},
                             {"1.01", u"หนึ่งบาทหนึ่งสตางค์"},
                             {"1.99", u"หนึ่งบาทเก้าสิบเก้าสตางค์"},
                             {"2", u"สองบาทถ้วน"},
                             {"10", u"สิบบาทถ้วน"},
                             {"11", u"สิบเอ็ดบาทถ้วน"},
                             {"20", u"ยี่สิบบาทถ้วน"},
                             {"21", u"ยี่สิบเอ็ดบาทถ้วน"},
                             {"101", u"หนึ่งร้อยเอ็ดบาทถ้วน"},
                             {"1001", u"หนึ่งพันเอ็ดบาทถ้วน"},
                             {"1250.75", u"หนึ่งพันสองร้อยห้าสิบบาทเจ็ดสิบห้าสตางค์"},
                             {"100000", u"หนึ่งแสนบาทถ้วน"},
                         });
}

TEST(ThaiBaht, MillionsAndAbove) {
    expectAll(mrv::tmon, {
                             {"1000000", u"หนึ่งล้านบาทถ้วน"},
                             {"1000001", u"หนึ่งล้านเอ็ดบาทถ้วน"},
                             {"1000000.01", u"หนึ่งล้านบาทหนึ่งสตางค์"},
                             {"1100000", u"หนึ่งล้านหนึ่งแสนบาทถ้วน"},
                             {"2000000", u"สองล้านบาทถ้วน"},
                             {"10000000", u"สิบล้านบาทถ้วน"},
                             {"11000000", u"สิบเอ็ดล้านบาทถ้วน"},
                             {"20000000", u"ยี่สิบล้านบาทถ้วน"},
                             {"21000000", u"ยี่สิบเอ็ดล้านบาทถ้วน"},
                             {"100000000", u"หนึ่งร้อยล้านบาทถ้วน"},
                             {"101000000", u"หนึ่งร้อยเอ็ดล้านบาทถ้วน"},
                             {"500000000", u"ห้าร้อยล้านบาทถ้วน"},
                             {"1000000000", u"หนึ่งพันล้านบาทถ้วน"},
                             {"1000000001", u"หนึ่งพันล้านเอ็ดบาทถ้วน"},
                             // only the two places right above the millions decide between หนึ่ง and เอ็ด
                             {"1001000000", u"หนึ่งพันหนึ่งล้านบาทถ้วน"},
                             {"1100000000", u"หนึ่งพันหนึ่งร้อยล้านบาทถ้วน"},
                             {"5000000000.05", u"ห้าพันล้านบาทห้าสตางค์"},
                             {"10000000000", u"หนึ่งหมื่นล้านบาทถ้วน"},
                             {"20000000000", u"สองหมื่นล้านบาทถ้วน"},
                             {"100000000000", u"หนึ่งแสนล้านบาทถ้วน"},
                             {"12345678.90", u"สิบสองล้านสามแสนสี่หมื่นห้าพันหกร้อยเจ็ดสิบแปดบาทเก้าสิบสตางค์"},
                             {"21021021.21", u"ยี่สิบเอ็ดล้านสองหมื่นหนึ่งพันยี่สิบเอ็ดบาทยี่สิบเอ็ดสตางค์"},
                             {"999999999999.99", u"เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพัน"
                                                 u"เก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์"},
                         });
}

// Rounding to two places, halves away from zero, comes before the words are chosen: 0.995 becomes
// 1.00 and reads as one whole baht. The limit applies to the rounded amount too, so
// 999999999999.995 becomes 1000000000000 and gives an empty text, as does any amount of that size
// with either sign.
TEST(ThaiBaht, RoundsToTheSatangAndStopsAtTheLimit) {
    expectAll(mrv::tmon, {
                             {"1.005", u"หนึ่งบาทหนึ่งสตางค์"},
                             {"2.675", u"สองบาทหกสิบแปดสตางค์"},
                             {"0.004", u"ศูนย์บาทถ้วน"},
                             {"0.995", u"หนึ่งบาทถ้วน"},
                             {"1000000000000", u""},
                             {"999999999999.995", u""}, // would need a thirteenth place
                             {"-1000000000000", u""},
                         });
}

// ลบ stands before the words of the same positive amount. The sign is decided after rounding:
// -0.005 rounds to -0.01 and keeps it, while -0.004 becomes zero and loses it.
TEST(ThaiBaht, NegativeAmounts) {
    expectAll(mrv::tmon, {
                             {"-5", u"ลบห้าบาทถ้วน"},
                             {"-0.50", u"ลบห้าสิบสตางค์"},
                             {"-0.01", u"ลบหนึ่งสตางค์"},
                             {"-1.99", u"ลบหนึ่งบาทเก้าสิบเก้าสตางค์"},
                             {"-21", u"ลบยี่สิบเอ็ดบาทถ้วน"},
                             {"-1000000", u"ลบหนึ่งล้านบาทถ้วน"},
                             {"-0.004", u"ศูนย์บาทถ้วน"}, // rounds to zero: no minus
                             {"-0.005", u"ลบหนึ่งสตางค์"},
                             {"-999999999999.99", u"ลบเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสน"
                                                  u"เก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์"},
                         });
}

// The thousands are grouped after rounding, or 999.995 would come out as 1000.00 without its
// comma. A minus is not counted as a digit: -123456 gets one comma and none directly behind the
// sign. Unlike tmon(), formnum() has no upper limit here.
TEST(ThaiNumber, FormnumWritesTwoDecimalsAndThousands) {
    expectAll(mrv::formnum, {
                                {"0", u"0.00"},
                                {"0.5", u"0.50"},
                                {"999.99", u"999.99"},
                                {"1000", u"1,000.00"},
                                {"100000", u"100,000.00"},
                                {"1234.5", u"1,234.50"},
                                {"123456", u"123,456.00"},
                                {"1000000", u"1,000,000.00"},
                                {"-234.5", u"-234.50"},
                                {"-123456", u"-123,456.00"},
                                {"-1234567.89", u"-1,234,567.89"},
                                {"1234567.891", u"1,234,567.89"},
                                {"999.995", u"1,000.00"},
                                {"-999.995", u"-1,000.00"},
                                {"-0.001", u"0.00"},
                                {"999999999999.99", u"999,999,999,999.99"},
                                // too long for the usual 19 places: still written in full
                                {"-12345678901234567.5", u"-12,345,678,901,234,567.50"},
                            });
}

// Each word stands at the index of its digit. Zero has an empty text, so it cannot be told from
// input that is no digit.
TEST(ThaiNumber, DigitWords) {
    const char16_t* words[] = {u"", u"หนึ่ง", u"สอง", u"สาม", u"สี่", u"ห้า", u"หก", u"เจ็ด", u"แปด", u"เก้า"};
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(mrv::ko(QString::number(d)), QString::fromUtf16(words[d])) << d;
    // Only a single ASCII digit counts: two digits, a blank and even the Thai digit ๑ give an
    // empty text.
    for (const QString& notADigit : {u""_s, u"12"_s, u"a"_s, u" "_s, u"๑"_s})
        EXPECT_EQ(mrv::ko(notADigit), QString());
}

// ---- case kind and method ------------------------------------------------------------------------

QString pad(const QString& s, int width) {
    // leftJustified() adds blanks on the right and leaves a text longer than the width uncut.
    return s.leftJustified(width, u' ');
}

TEST(CaseTexts, KindAndMethodOfACase) {
    // These two are also used as expected values with their blanks, so sb() must pass them on
    // untrimmed. The 25-character method is different: it is recognised despite its padding and
    // comes back without it.
    const QString otherMethod = pad(u"วิธีพิเศษของโรงเรียน"_s, 50);
    const QString otherKind = pad(u"ยืมใช้"_s, 50);
    struct Case {
        mrv::SbRow row;
        // No value means that sb() leaves the slot as it is, which is not the same as setting it
        // to an empty text.
        std::optional<QString> kind, method;
    };
    // Kinds 1 and 2 take their method from the 25-character text, and อื่นๆ there switches to the
    // free text in the third field. Kinds 3 and 4 ignore both and have a fixed method; kind 4
    // takes its own name from the fourth field. Any other number, such as 0 or 9, yields nothing.
    const Case cases[] = {
        {{1, pad(u"วิธีเฉพาะเจาะจง"_s, 25), {}, {}}, u"จัดซื้อ"_s, u"วิธีเฉพาะเจาะจง"_s},
        {{1, pad(u"วิธีประกาศเชิญชวนทั่วไป"_s, 25), {}, {}}, u"จัดซื้อ"_s, u"วิธีประกาศเชิญชวนทั่วไป"_s},
        {{2, pad(u"วิธีคัดเลือก"_s, 25), {}, {}}, u"จัดจ้าง"_s, u"วิธีคัดเลือก"_s},
        {{2, pad(u"อื่นๆ"_s, 25), otherMethod, {}}, u"จัดจ้าง"_s, otherMethod},
        // a blank or unknown method leaves dta(3) alone
        {{1, pad({}, 25), otherMethod, {}}, u"จัดซื้อ"_s, std::nullopt},
        {{2, pad(u"วิธีตกลงราคา"_s, 25), otherMethod, {}}, u"จัดจ้าง"_s, std::nullopt},
        {{3, pad(u"วิธีเฉพาะเจาะจง"_s, 25), otherMethod, otherKind}, u"รับบริจาค"_s, u"วิธีรับบริจาค"_s},
        {{4, pad(u"วิธีเฉพาะเจาะจง"_s, 25), otherMethod, otherKind}, otherKind, u"วิธีอื่นๆ"_s},
        // a stand-alone requisition changes neither slot
        {{9, pad(u"วิธีเฉพาะเจาะจง"_s, 25), otherMethod, otherKind}, std::nullopt, std::nullopt},
        {{0, pad(u"วิธีเฉพาะเจาะจง"_s, 25), otherMethod, otherKind}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Several rows share the same number or the same method, so the label needs both to
        // identify a failing row.
        SCOPED_TRACE("dyma " + std::to_string(c.row.dyma) + " bab " + c.row.bab.toStdString());
        const mrv::SbTexts t = mrv::sb(c.row);
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.method, c.method);
    }
}

// ---- fixed-width number texts --------------------------------------------------------------------

TEST(NumText, StrRoundsPadsAndOverflows) {
    struct Case {
        const char* value;
        int width, decimals;
        const char* expected;
    };
    // The width counts the sign and the decimal point, and a number that does not fit fills the
    // whole width with asterisks instead of losing digits. Fit is judged after rounding: 99.995
    // becomes 100.00 and just fills six places, while 999.995 becomes 1000.00, needs seven and
    // overflows. A negative value that rounds to zero drops its minus, and without decimals there
    // is no point either.
    const Case cases[] = {
        {"7", 5, 2, " 7.00"},
        {"1234.5", 14, 2, "       1234.50"},
        {"0", 5, 2, " 0.00"},
        {"1.005", 6, 2, "  1.01"},
        {"-2.675", 7, 2, "  -2.68"},
        {"-0.004", 5, 2, " 0.00"},
        {"-0.005", 5, 2, "-0.01"},
        {"12.3456", 8, 3, "  12.346"},
        {"0.5", 3, 0, "  1"},
        {"-0.5", 3, 0, " -1"},
        {"2.5", 1, 0, "3"},
        {"12345", 5, 0, "12345"},
        {"-1234", 5, 0, "-1234"},
        {"99.995", 6, 2, "100.00"},
        {"123456", 5, 0, "*****"},
        {"-12345", 5, 0, "*****"},
        {"1234.5", 6, 2, "******"},
        {"999.995", 6, 2, "******"}, // fits only before rounding
        {"99999999999.99", 14, 2, "99999999999.99"},
        {"-9999999999.99", 14, 2, "-9999999999.99"},
        {"100000000000", 14, 2, "**************"},
        {"3", 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mrv::str(Decimal(c.value), c.width, c.decimals), QString::fromLatin1(c.expected))
            << c.value << " " << c.width << "," << c.decimals;
}

TEST(NumText, WholeNumbers) {
    // strInt() pads on the left with blanks and follows the same overflow rule, with the minus
    // taking one place.
    EXPECT_EQ(mrv::strInt(7, 5), u"    7"_s);
    EXPECT_EQ(mrv::strInt(0, 4), u"   0"_s);
    EXPECT_EQ(mrv::strInt(12345, 5), u"12345"_s);
    EXPECT_EQ(mrv::strInt(-12, 4), u" -12"_s);
    EXPECT_EQ(mrv::strInt(123456, 5), u"*****"_s);

    // The width is six when none is given.
    EXPECT_EQ(mrv::zeroPad(1), u"000001"_s);
    EXPECT_EQ(mrv::zeroPad(0), u"000000"_s);
    EXPECT_EQ(mrv::zeroPad(999999), u"999999"_s);
    EXPECT_EQ(mrv::zeroPad(7, 3), u"007"_s);
    // Fixed widths let numbers be joined without a separator: six places and five give eleven, and
    // the border between them stays known.
    EXPECT_EQ(mrv::zeroPad(57) + mrv::zeroPad(3, 5), u"00005700003"_s);
    // The minus comes before the zeros and takes one of the six places, so -100000 needs seven and
    // overflows below.
    EXPECT_EQ(mrv::zeroPad(-5), u"-00005"_s);
    EXPECT_EQ(mrv::zeroPad(1000000), u"******"_s); // never a shortened id
    EXPECT_EQ(mrv::zeroPad(-100000), u"******"_s);
    // The smallest 64-bit number has no positive counterpart in its type, so negating it to get
    // its digits would overflow. With 19 digits and the sign it fills the 20 places exactly.
    EXPECT_EQ(mrv::zeroPad(std::numeric_limits<std::int64_t>::min(), 20), u"-9223372036854775808"_s);
}

} // namespace
