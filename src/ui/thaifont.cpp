#include "ui/thaifont.h"

#include "ui/textwarmup.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace mrv {

namespace {

// Consonants with an ascender under an upper vowel and a tone mark, lower vowels with a tone mark,
// and the consonants with a tail below: the highest and the lowest ink a written Thai line holds.
const QString kStacks = QStringLiteral("ปั้ฟิ์ฝี๋ฬื่ผู้ตุ๊ฤญฎฏ");

} // namespace

QFont programFont() {
    // The face the program ships first; the common Thai faces of other systems stand in for it.
    QFont f;
    f.setFamilies({QStringLiteral("Laksaman"), QStringLiteral("Garuda"), QStringLiteral("Tahoma"),
                   QStringLiteral("Leelawadee UI")});
    f.setPointSize(9);
    return f;
}

ThaiLine thaiLine(const QFont& font) {
    // Asked for on every size hint: measured once per font.
    static QHash<QString, ThaiLine> known;
    const QString key = font.key();
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    awaitTextWarmUp();
    const QFontMetrics fm(font);
    // The font's bounding boxes leave out where shaping moves the marks: the stacks are painted and
    // their ink measured.
    const int room = 3 * fm.height() + 8, baseline = room / 2;
    QImage image(fm.horizontalAdvance(kStacks) + 2 * room, room, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(room, baseline), kStacks);
    }
    int top = baseline, bottom = baseline - 1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != 255) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    }
    const ThaiLine line{std::max(fm.ascent(), baseline - top), std::max(fm.descent(), bottom - baseline + 1)};
    known.insert(key, line);
    return line;
}

} // namespace mrv
