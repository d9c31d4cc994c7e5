#pragma once
// Thai texts as long as a box takes, for the prints that must hold them: words with stacked marks
// (ศักดิ์, ปี๊บ, พื้น), lower vowels (ปู่, ภูมิ) and the tails of ญ ฐ ฏ ฎ, two words to a blank as
// names are written. The seed picks where in the words a text begins, so boxes side by side differ.
//
//   longThai(60)        // a name box's 60 characters, exactly
//   longThai(30, 3)     // another text of 30
//   ordinaryThai(60)    // what a school types into the same box
//   ordinary::kSchool   // a real school's name, at the 50 characters its box takes
#include <QString>
#include <QStringList>

namespace mrv::test {

inline QString longThai(int chars, int seed = 0) {
    static const QStringList words = {
        QStringLiteral("ศักดิ์สิทธิ์"), QStringLiteral("กาญจนาภิเษก"), QStringLiteral("พื้นฐาน"),
        QStringLiteral("ปฏิบัติ"),   QStringLiteral("ฐิติพงษ์"),      QStringLiteral("ญาณวุฒิ"),
        QStringLiteral("ปู่ย่า"),    QStringLiteral("น้ำทิพย์"),      QStringLiteral("ปี๊บ"),
        QStringLiteral("ฎีกา"),    QStringLiteral("ฤทธิ์ณรงค์"),    QStringLiteral("ภูมิปัญญา"),
        QStringLiteral("บุญฤทธิ์"),  QStringLiteral("จุฬาลงกรณ์"),   QStringLiteral("ฟื้นฟู"),
        QStringLiteral("กุ้งแม่น้ำ"), QStringLiteral("ครุภัณฑ์"),      QStringLiteral("ชั้นปีที่"),
    };
    QString out;
    for (int i = 0; out.size() < chars; ++i) {
        if (i > 0 && i % 2 == 0) out += u' ';
        out += words.at((seed + i) % words.size());
    }
    out.truncate(chars);
    // A blank at the end would be trimmed away by every field: end on a letter.
    if (!out.isEmpty() && out.back() == u' ') out.back() = u'ญ';
    return out;
}

// A value of the length a school types into a field of `width` characters: an abbreviation, a rank
// or a source's name, else a name, a position or a place of about 25 characters (a person's name with
// its title).
inline QString ordinaryThai(int width, int seed = 0) {
    if (width <= 16) return QStringLiteral("ฝ.วิชาการ %1").arg(seed).left(width);
    if (width <= 30) return QStringLiteral("ว่าที่ร้อยตรี");
    return QStringLiteral("นางกาญจนา ศรีสุขสวัสดิ์ %1").arg(seed).left(width);
}

// What a real school prints, at a real school's lengths: its name at the full 50 characters its
// box takes, the director's position with that name after it, a limited partnership for a shop with
// an 85-character address, a committee of three, twelve receipt lines of 12,345.50.
namespace ordinary {

inline const QString kSchool = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");
inline const QString kDirector = QStringLiteral("นายวิทยา ศรีสว่างวงศ์");
inline const QString kDirectorPosition = QStringLiteral("ผู้อำนวยการ") + kSchool;
inline const QString kShop = QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์");
inline const QString kShopAddress =
    QStringLiteral("เลขที่ 123/45 หมู่ที่ 6 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น 40000");
inline const QStringList kCommittee = {QStringLiteral("นายสมชาย ใจดี"), QStringLiteral("นางสาวบุญญา ศิริกุล"),
                                       QStringLiteral("นางกาญจนา ศรีสุขสวัสดิ์")};
inline const QString kPosition = QStringLiteral("ครูชำนาญการพิเศษ");
inline const char* const kAmount = "12345.50";
inline constexpr int kLines = 12;

// The proper names among them, which no printed line may break inside while one fits a line.
inline QStringList names() {
    return QStringList{kSchool, kDirector, kShop} + kCommittee;
}

} // namespace ordinary

} // namespace mrv::test
