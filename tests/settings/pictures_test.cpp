// Picture paths: only a readable .jpg or .bmp picture within the limits is taken, in the emblem form
// and in the machine's pictures form, through the path boxes, the grid and the file chooser;
// whatever else is refused with its message and nothing is stored.
#include "data/mysystem.h"
#include "data/screenpic.h"
#include "settings/forms/flogo.h"
#include "settings/forms/ftra.h"
#include "settings/forms/picture.h"
#include "ui/mastergrid.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "schoolforms_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

// A BMP header that claims a picture of w x h pixels, without the pixels.
QByteArray bmpHeader(qint32 w, qint32 h) {
    QByteArray b(54, '\0');
    auto put32 = [&](int at, qint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xff);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    return b;
}

class PictureTest : public SchoolFormsTest {
protected:
    void SetUp() override {
        SchoolFormsTest::SetUp();
        // Typed paths are taken only inside the installation; a chosen file may come from anywhere.
        pics = in.program + QStringLiteral("/pictures/test");
        QDir().mkpath(pics);
        outside = tmp.filePath(QStringLiteral("outside"));
        QDir().mkpath(outside);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(file("emblem.jpg"), "JPEG"));
        ASSERT_TRUE(img.save(file("background.bmp"), "BMP"));
        ASSERT_TRUE(img.save(file("UPPER.JPG"), "JPEG"));
        ASSERT_TRUE(img.save(file("picture.png"), "PNG"));
        ASSERT_TRUE(img.save(outside + QStringLiteral("/chosen.bmp"), "BMP"));
        ASSERT_TRUE(img.save(outside + QStringLiteral("/notes.jpg"), "BMP")); // no JPEG inside
        ASSERT_TRUE(img.save(file("png-inside.jpg"), "PNG"));
        write("notes.jpg", "this is a text file, not a picture\n");
        write("giant.bmp", bmpHeader(9000, 4000));
        write("crowded.bmp", bmpHeader(7999, 4000)); // both sides allowed, 32 million pixels are not
        QFile huge(file("huge.bmp"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write(bmpHeader(100, 100));
        ASSERT_TRUE(huge.resize(kPictureMaxBytes + 1)); // sparse: no 10 MB written
        huge.close();
        QString deep = pics;
        while (deep.size() < 110)
            deep += QStringLiteral("/folder");
        QDir().mkpath(deep);
        longPath = deep + QStringLiteral("/emblem.jpg");
        ASSERT_TRUE(img.save(longPath, "JPEG"));
    }
    QString file(const char* name) const { return pics + QLatin1Char('/') + QString::fromLatin1(name); }
    void write(const char* name, const QByteArray& bytes) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString mysystem(const QString& field) {
        auto t = s->database()->table(data::mysystem());
        return t->readRow(1)[size_t(t->def().fieldIndex(field))].toText().trimmed();
    }
    db::Value screenpicField(qint64 recno, const QString& field) {
        auto t = s->database()->table(data::screenpic());
        return t->readRow(recno)[size_t(t->def().fieldIndex(field))];
    }

    QString pics, outside, longPath;
};

TEST_F(PictureTest, OnlyReadableJpgAndBmpPicturesWithinTheLimitsPass) {
    start();
    struct Case {
        QString path;
        PictureFault fault;
    };
    const std::vector<Case> cases = {
        {file("emblem.jpg"), PictureFault::None},
        {file("background.bmp"), PictureFault::None},
        {file("UPPER.JPG"), PictureFault::None},
        {QStringLiteral("  ") + file("emblem.jpg") + QStringLiteral("  "), PictureFault::None},
        {QStringLiteral("   "), PictureFault::Blank},
        {file("picture.png"), PictureFault::WrongType},
        {pics + QStringLiteral("/script.sh"), PictureFault::WrongType},
        {file("notes.jpg"), PictureFault::Unreadable},
        {file("png-inside.jpg"), PictureFault::Unreadable}, // taken only as what its name says
        {file("missing.jpg"), PictureFault::Missing},
        {pics + QStringLiteral("/folder.jpg"), PictureFault::Missing},
        {file("huge.bmp"), PictureFault::TooLarge},
        {file("giant.bmp"), PictureFault::TooLarge}, // refused from its header, before any decoding
        {file("crowded.bmp"), PictureFault::TooLarge},
        {longPath, PictureFault::TooLong},
        // Nothing outside the program and data folders is read, a network path least of all.
        {outside + QStringLiteral("/chosen.bmp"), PictureFault::Missing},
        {pics + QStringLiteral("/../../../outside/chosen.bmp"), PictureFault::Missing},
        {QStringLiteral("\\\\otherhost\\share\\emblem.jpg"), PictureFault::Missing},
        {QStringLiteral("//otherhost/share/emblem.jpg"), PictureFault::Missing},
        // Links inside are followed only to where they lead: outside is outside.
        {file("linked.bmp"), PictureFault::Missing},
        {pics + QStringLiteral("/away/chosen.bmp"), PictureFault::Missing},
        {file("alias.jpg"), PictureFault::None},
        // A relative path lies under its home: the program folder for this machine's pictures.
        {QStringLiteral("pictures/test/emblem.jpg"), PictureFault::None},
    };
    QDir().mkpath(pics + QStringLiteral("/dir.jpg"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/chosen.bmp"), file("linked.bmp")));
    ASSERT_TRUE(QFile::link(outside, pics + QStringLiteral("/away")));
    ASSERT_TRUE(QFile::link(file("emblem.jpg"), file("alias.jpg")));
    const auto home = PictureHome::Program;
    EXPECT_EQ(checkPicture(pics + QStringLiteral("/dir.jpg"), home), PictureFault::Unreadable);
    for (const Case& c : cases) {
        EXPECT_EQ(checkPicture(c.path, home), c.fault) << c.path.toStdString();
        // Reading checks the file as the check does; only the field's width is the check's alone.
        if (c.fault != PictureFault::TooLong) {
            EXPECT_EQ(readPicture(c.path, home).isNull(), c.fault != PictureFault::None)
                << c.path.toStdString();
        }
    }
    EXPECT_EQ(readPicture(file("emblem.jpg"), home, QSize(20, 15)).size(), QSize(20, 15));
    // The emblem's home is the data folder, which every machine reaches.
    EXPECT_EQ(checkPicture(QStringLiteral("pictures/test/emblem.jpg"), PictureHome::Data),
              PictureFault::Missing);
}

TEST_F(PictureTest, EmblemPathIsStoredOnlyForAGoodPicture) {
    start();
    auto f = open<settings::ftra>();
    EXPECT_TRUE(f->pathBox()->text().isEmpty());
    EXPECT_TRUE(f->preview()->pixmap().isNull());

    enterAndLeave(f->pathBox(), file("emblem.jpg"), f->chooseButton());
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("emblem.jpg"));
    EXPECT_FALSE(f->preview()->pixmap().isNull());
    EXPECT_EQ(messageCount(), 0u);

    // Each bad path: its refusal, the stored path stays and the box shows it again.
    for (const QString& bad :
         {file("notes.jpg"), file("missing.jpg"), file("huge.bmp"), file("picture.png")}) {
        enterAndLeave(f->pathBox(), bad, f->chooseButton());
        EXPECT_TRUE(isMessage(lastMessage(),
                              {.text = settings::pictureFaultText(checkPicture(bad, PictureHome::Data)),
                               .title = settings::kPictureRefusalTitle,
                               .icon = Icon::Stop}))
            << bad.toStdString();
        EXPECT_EQ(school(QStringLiteral("imagepp1")), file("emblem.jpg"));
        EXPECT_EQ(f->pathBox()->text(), file("emblem.jpg"));
    }
    EXPECT_EQ(lastMessage().text, QStringLiteral("ไฟล์ภาพต้องมีนามสกุล  .JPG  หรือ .BMP  เท่านั้น"));
    const size_t shown = messageCount();

    // The chooser: cancelled keeps the path, a text file is refused, a picture is copied into the
    // data folder's pictures (every machine reaches it) and stored there, relative to the data folder.
    s.desktop.files.files = {QString()};
    QTest::keyClick(f->pathBox(), Qt::Key_F4);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("emblem.jpg"));
    EXPECT_EQ(messageCount(), shown);
    s.desktop.files.files = {outside + QStringLiteral("/notes.jpg")};
    QTest::keyClick(f->chooseButton(), Qt::Key_F4);
    EXPECT_EQ(messageCount(), shown + 1);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("emblem.jpg"));
    EXPECT_FALSE(QFileInfo::exists(in.data + QStringLiteral("/pictures/notes.jpg")));
    s.desktop.files.files = {outside + QStringLiteral("/chosen.bmp")};
    QTest::keyClick(f->chooseButton(), Qt::Key_F4);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), QStringLiteral("pictures/chosen.bmp"));
    EXPECT_EQ(f->pathBox()->text(), QStringLiteral("pictures/chosen.bmp"));
    EXPECT_FALSE(f->preview()->pixmap().isNull());
    EXPECT_TRUE(QFileInfo(in.data + QStringLiteral("/pictures/chosen.bmp")).isFile());
    // Another picture of the same name does not overwrite the first.
    QImage other(10, 10, QImage::Format_RGB32);
    other.fill(Qt::red);
    ASSERT_TRUE(other.save(outside + QStringLiteral("/chosen.bmp"), "BMP"));
    s.desktop.files.files = {outside + QStringLiteral("/chosen.bmp")};
    QTest::keyClick(f->chooseButton(), Qt::Key_F4);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), QStringLiteral("pictures/chosen_1.bmp"));
    EXPECT_EQ(QImage(in.data + QStringLiteral("/pictures/chosen.bmp")).size(), QSize(40, 30));
    enterAndLeave(f->pathBox(), file("background.bmp"), f->chooseButton());
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("background.bmp"));

    // Leaving the box without typing keeps the stored path, with no refusal, even when its file has
    // gone since.
    QFile::remove(file("background.bmp"));
    f->pathBox()->setFocus(Qt::MouseFocusReason);
    f->chooseButton()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messageCount(), shown + 1);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("background.bmp"));
    EXPECT_TRUE(f->preview()->pixmap().isNull()); // a missing file shows no picture

    // A blank box clears the emblem.
    enterAndLeave(f->pathBox(), QString(), f->chooseButton());
    EXPECT_TRUE(school(QStringLiteral("imagepp1")).isEmpty());
    QTest::keyClick(f->pathBox(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(PictureTest, EmblemFormShowsWhatAnotherMachineStored) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<settings::ftra>();
    other.write(QStringLiteral("kaddress"), 0, 1, {{QStringLiteral("imagepp1"), file("emblem.jpg")}});
    // Choosing a file shows the row afresh after storing; a cancelled chooser stores nothing but reads it.
    s.desktop.files.files = {QString()};
    QTest::keyClick(f->pathBox(), Qt::Key_F4);
    EXPECT_EQ(f->pathBox()->text(), file("emblem.jpg"));
    EXPECT_FALSE(f->preview()->pixmap().isNull());
    EXPECT_TRUE(other.lock(QStringLiteral("kaddress"), 0, 1)); // the row lock is let go at once
    other.unlock(QStringLiteral("kaddress"), 0, 1);

    // Passing through the box without typing does not put back the path it showed before another
    // machine chose a new emblem; the box then shows the new one.
    other.write(QStringLiteral("kaddress"), 0, 1, {{QStringLiteral("imagepp1"), file("background.bmp")}});
    f->pathBox()->setFocus(Qt::MouseFocusReason);
    f->chooseButton()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("background.bmp"));
    EXPECT_EQ(f->pathBox()->text(), file("background.bmp"));
    // A typed path is the last writer's and wins.
    enterAndLeave(f->pathBox(), file("UPPER.JPG"), f->chooseButton());
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("UPPER.JPG"));
    EXPECT_EQ(messageCount(), 0u);
}

TEST_F(PictureTest, CloseBoxKeepsThePathBeingTyped) {
    // The close box closes as "จบ Esc" does: the path box is left first and its path stored.
    start();
    auto f = open<settings::ftra>();
    enter(f->pathBox(), file("emblem.jpg"));
    EXPECT_FALSE(f->close());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(school(QStringLiteral("imagepp1")), file("emblem.jpg"));

    auto g = open<settings::flogo>();
    enter(g->loginPath(), file("background.bmp"));
    g->close();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(mysystem(QStringLiteral("picture1")), file("background.bmp"));
}

TEST_F(PictureTest, LoginAndBackgroundPicturesTakeOnlyGoodPictures) {
    start();
    auto f = open<settings::flogo>();
    ASSERT_EQ(f->grid()->rowCount(), 1);
    EXPECT_TRUE(f->loginPreview()->pixmap().isNull());

    enterAndLeave(f->loginPath(), file("UPPER.JPG"), f->grid());
    EXPECT_EQ(mysystem(QStringLiteral("picture1")), file("UPPER.JPG"));
    EXPECT_FALSE(f->loginPreview()->pixmap().isNull());
    enterAndLeave(f->loginPath(), file("giant.bmp"), f->grid());
    EXPECT_EQ(lastMessage().text, settings::pictureFaultText(PictureFault::TooLarge));
    EXPECT_EQ(mysystem(QStringLiteral("picture1")), file("UPPER.JPG"));
    EXPECT_EQ(f->loginPath()->text(), file("UPPER.JPG"));
    s.desktop.files.files = {outside + QStringLiteral("/notes.jpg")};
    QTest::keyClick(f->grid(), Qt::Key_F9);
    EXPECT_EQ(lastMessage().text, settings::pictureFaultText(PictureFault::Unreadable));
    EXPECT_EQ(mysystem(QStringLiteral("picture1")), file("UPPER.JPG"));
    s.desktop.files.files = {QString()};
    QTest::keyClick(f->grid(), Qt::Key_F9);
    EXPECT_EQ(mysystem(QStringLiteral("picture1")), file("UPPER.JPG"));

    // The grid: a cell path goes through the same check; T/F switch a row.
    const size_t shown = messageCount();
    f->grid()->setCurrentCell(0, 1);
    f->grid()->editCell(0, 1, file("notes.jpg"));
    EXPECT_EQ(messageCount(), shown + 1);
    EXPECT_TRUE(screenpicField(1, QStringLiteral("namepic")).toText().trimmed().isEmpty());
    EXPECT_TRUE(f->grid()->cellText(0, 1).isEmpty());
    f->grid()->editCell(0, 1, file("background.bmp"));
    EXPECT_EQ(screenpicField(1, QStringLiteral("namepic")).toText().trimmed(), file("background.bmp"));
    EXPECT_FALSE(f->backgroundPreview()->pixmap().isNull());
    f->grid()->editCell(0, 0, QStringLiteral("t"));
    EXPECT_EQ(screenpicField(1, QStringLiteral("usepic")), db::Value(true));
    f->grid()->editCell(0, 0, QStringLiteral("x")); // neither T nor F: the cell shows the stored T
    EXPECT_EQ(screenpicField(1, QStringLiteral("usepic")), db::Value(true));
    EXPECT_EQ(f->grid()->cellText(0, 0), QStringLiteral("T"));

    // Add copies the last row's path, switched on; Cancel adds nothing.
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->grid(), Qt::Key_F5);
    EXPECT_EQ(s->database()->table(data::screenpic())->reccount(), 1);
    EXPECT_EQ(lastMessage().text, QStringLiteral("ต้องการเพิ่มภาพพื้นจอภาพ"));
    EXPECT_TRUE(lastMessage().title.isEmpty());
    EXPECT_EQ(lastMessage().defaultButton, 2);
    f->grid()->editCell(0, 0, QStringLiteral("F"));
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F5);
    ASSERT_EQ(f->grid()->rowCount(), 2);
    EXPECT_EQ(f->grid()->currentRecno(), 2);
    EXPECT_EQ(screenpicField(2, QStringLiteral("usepic")), db::Value(true));
    EXPECT_EQ(screenpicField(2, QStringLiteral("namepic")).toText().trimmed(), file("background.bmp"));

    // Choose for the pointed row: a missing file is refused, a picture copied into this machine's
    // pictures and taken from there.
    s.desktop.files.files = {outside + QStringLiteral("/missing.jpg")};
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_EQ(lastMessage().text, settings::pictureFaultText(PictureFault::Missing));
    EXPECT_EQ(screenpicField(2, QStringLiteral("namepic")).toText().trimmed(), file("background.bmp"));
    s.desktop.files.files = {outside + QStringLiteral("/chosen.bmp")};
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_EQ(screenpicField(2, QStringLiteral("namepic")).toText().trimmed(),
              QStringLiteral("pictures/chosen.bmp"));
    EXPECT_TRUE(QFileInfo(s->programFolder + QStringLiteral("/pictures/chosen.bmp")).isFile());
    EXPECT_EQ(screenpicField(1, QStringLiteral("namepic")).toText().trimmed(), file("background.bmp"));

    // Delete never deletes; Edit points at the grid.
    QTest::keyClick(f->grid(), Qt::Key_F6);
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("ไม่สามารถลบรายการได้ หากไม่ต้องการแสดง ให้แก้ไขคอลัมน์ แสดง เป็น F "));
    EXPECT_EQ(lastMessage().icon, Icon::Stop);
    EXPECT_EQ(s->database()->table(data::screenpic())->reccount(), 2);
    QTest::keyClick(f->grid(), Qt::Key_F7);
    EXPECT_TRUE(isMessage(lastMessage(),
                          {.text = QStringLiteral("ให้แก้ไขข้อมูลที่ตารางโดยตรง"), .icon = Icon::Exclamation}));
    EXPECT_EQ(screenpicField(1, QStringLiteral("usepic")), db::Value(false));
    QTest::keyClick(f->grid(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
} // namespace mrv::test
