// The asset's pictures: a chosen file copied into the year's picture folder of the data folder and
// stored as that path; a stored path that leads out of the installation shown as no picture; the
// picture folders made once.
#include "assets_fixture.h"

#include "assets/pictures.h"

#include <QImage>

namespace mrv::test {
namespace {

class Pictures : public AssetsYearTest {
protected:
    QString picture(const QString& file) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        EXPECT_TRUE(img.save(file, "JPG"));
        return file;
    }
};

TEST_F(Pictures, AChosenPictureIsCopiedIntoTheYearsFolderAndAPathOutsideIsNoPicture) {
    ASSERT_TRUE(addByHand(entry(QDate(2020, 3, 1))));
    const qint64 r = work("sub").recno();
    QDir().mkpath(tmp.filePath("elsewhere"));
    const QString outside = picture(tmp.filePath("elsewhere/front.jpg"));
    s.desktop.files.files.push_back(outside);
    const std::optional<QString> stored = assets::choosePicture(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, "PIC_SUB/Y63/front.jpg");
    EXPECT_EQ(text(data::sub(), r, "picture1"), "PIC_SUB/Y63/front.jpg");
    EXPECT_TRUE(QFileInfo::exists(QDir(in.data).filePath("PIC_SUB/Y63/front.jpg")));
    EXPECT_FALSE(assets::pictureFile(*stored).isEmpty());
    // The chooser cancelled: the path stays.
    EXPECT_FALSE(assets::choosePicture(1));
    EXPECT_EQ(text(data::sub(), r, "picture1"), "PIC_SUB/Y63/front.jpg");
    // A typed path is stored as typed, but one that leaves the installation is never read.
    EXPECT_EQ(assets::storePicturePath(2, QStringLiteral("  ") + outside), outside);
    EXPECT_EQ(text(data::sub(), r, "picture2"), outside);
    EXPECT_TRUE(assets::pictureFile(outside).isEmpty());
    EXPECT_TRUE(assets::pictureFile(QStringLiteral("//SERVER/share/a.jpg")).isEmpty());
    EXPECT_FALSE(table(data::sub())->holdsAny());
}

TEST_F(Pictures, ThePictureFoldersAreMadeOnce) {
    const QString root = tmp.filePath("drive");
    QDir().mkpath(root);
    EXPECT_EQ(assets::makePictureFolders(QString()), assets::Folders::NotChosen);
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ยังไม่ได้เลือกไดร์ฟ และ/หรือ โฟลเดอร์"));
    EXPECT_EQ(assets::makePictureFolders(root), assets::Folders::Made);
    for (int yy = 60; yy <= 99; ++yy)
        EXPECT_TRUE(QFileInfo(QDir(root).filePath(QStringLiteral("PIC_SUB/Y%1").arg(yy))).isDir()) << yy;
    EXPECT_EQ(assets::makePictureFolders(root), assets::Folders::Exists);
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ไดร์ฟ:โฟลเดอร์ ที่เลือก มีแล้ว"));
    // The chooser cancelled: "C:\" is shown.
    EXPECT_EQ(assets::choosePictureRoot(QString()), "C:\\");
}

} // namespace
} // namespace mrv::test
