// The print page's emblem without its picture: the print goes on without it, and the form says
// once an opening which picture is missing and where the school puts it.
#include "docfixture.h"

#include "documents/approvals/approvals.h"

#include <QImage>

#include "support/messages.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class EmblemTest : public DocumentTest {
protected:
    size_t shown() const { return s.desktop.messages.shown.size(); }
    QString pictures() const {
        return QDir::toNativeSeparators(QDir(in.program).filePath(QStringLiteral("pictures")));
    }
};

TEST_F(EmblemTest, AMissingEmblemPictureIsToldOnceAnOpeningWithItsFolderAndName) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(approvals::f2anu1());
    ASSERT_EQ(m.optionOf(QStringLiteral("emblem")), 1); // the Garuda, as a new year has it
    const size_t before = shown();
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    ASSERT_EQ(shown(), before + 1);
    const Message& told = s.desktop.messages.last();
    EXPECT_TRUE(isMessage(
        told, {.title = QStringLiteral("ไม่พบรูปตรา"), .icon = Icon::Information, .buttons = Buttons::Ok}));
    for (const QString& part : {QStringLiteral("ไม่พบรูปตราครุฑ"), pictures(), QStringLiteral("emblem_krut.png"),
                                QStringLiteral("emblem_krut.jpg"), QStringLiteral("emblem_krut.bmp")})
        EXPECT_TRUE(told.text.contains(part)) << part.toStdString();
    ASSERT_EQ(prints.prints.size(), 1u); // printed all the same
    EXPECT_EQ(prints.last().dta[10], db::Value(Decimal(1)));

    // Once: the next print of this opening says nothing; another missing emblem is told.
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(shown(), before + 1);
    ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(4)));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    ASSERT_EQ(shown(), before + 2);
    EXPECT_TRUE(s.desktop.messages.last().text.contains(QStringLiteral("ไม่พบรูปตราโรงเรียน")));
    EXPECT_TRUE(s.desktop.messages.last().text.contains(QStringLiteral("กำหนดตราโรงเรียน")));
    ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(5))); // no emblem: nothing to tell
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(shown(), before + 2);

    // The picture in its place: nothing told, at the next opening either.
    QDir(in.program).mkpath(QStringLiteral("pictures"));
    QImage garuda(20, 20, QImage::Format_RGB32);
    garuda.fill(Qt::darkRed);
    ASSERT_TRUE(garuda.save(QDir(in.program).filePath(QStringLiteral("pictures/emblem_krut.png"))));
    DocumentModel& again = open(approvals::f2anu1());
    ASSERT_EQ(again.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(shown(), before + 2);
}

} // namespace
} // namespace mrv::test
