/*
 * Runs a modal form for picture paths: one login picture in mysystem and a list of background
 * pictures in screenpic. Typed paths must pass acceptPicturePath, while files picked in the dialog
 * go through copyIntoPictures; only what these let through reaches the table. After each attempt
 * the previews are drawn from the stored value, so a refused path is not previewed. The grid works
 * on the form's own screenpic_ cursor, and the row that cursor stands on is the one edited and
 * previewed.
 */
#include "settings/forms/flogo.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "data/screenpic.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/forms/masterlist.h"
#include "settings/forms/picture.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace mrv::settings {

void openFlogo() {
    // exec() blocks until the form is closed, so the local object and the cursors it owns live
    // exactly as long as the dialog.
    flogo f;
    f.exec();
}

namespace {

const QString kPicture1 = QStringLiteral("picture1");
// These names serve both as the grid's columns and as the test in cellEdited for which column was
// edited, so both places must use the same constants.
const QString kUsepic = QStringLiteral("usepic");
const QString kNamepic = QStringLiteral("namepic");

QLabel* previewFrame(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::Box);
    l->setFixedSize(200, 150);
    // The picture is stretched to the fixed 200 by 150 frame, so one with other proportions looks
    // distorted here.
    l->setScaledContents(true);
    return l;
}

} // namespace

flogo::flogo(QWidget* parent) : Form(parent) {
    // No title text; the close box closes the form as "จบ Esc" does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    // The pointer is dereferenced at once, so the session's database must be open before the form
    // is created.
    db::Database& db = *session().database();
    // Cursors of the form's own: moving through the pictures does not shift the shared ones in
    // session().work().
    mysystem_ = std::make_unique<db::Cursor>(db.table(data::mysystem()));
    screenpic_ = std::make_unique<db::Cursor>(db.table(data::screenpic()));
    // Reading and storing the login picture both work on the current row. The cursor is put on the
    // first row here and not moved again by the form.
    mysystem_->top();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("กำหนด ภาพพื้นจอภาพ"), this));
    auto* g = new QGridLayout;
    lay->addLayout(g);

    // The login picture.
    auto* loginCol = new QVBoxLayout;
    loginCol->addWidget(new lbitem(QStringLiteral("ภาพก่อนเข้าโปรแกรม"), this));
    loginPreview_ = previewFrame(this);
    loginCol->addWidget(loginPreview_);
    loginPath_ = new txtdata(this);
    // The box takes 100 characters, the same limit that acceptPicturePath is given for a typed
    // path.
    loginPath_->setMask(QString(100, QLatin1Char('X')));
    loginCol->addWidget(loginPath_);
    login_ = new QPushButton(QStringLiteral("ภาพก่อนเข้าโปรแกรม F9"), this);
    loginCol->addWidget(login_);
    loginCol->addStretch();
    g->addLayout(loginCol, 0, 0);

    // The background pictures.
    auto* backCol = new QVBoxLayout;
    backCol->addWidget(new lbitem(QStringLiteral("ภาพพื้นจอ"), this));
    grid_ = new MasterGrid(*screenpic_,
                           {{QStringLiteral("แสดง"), kUsepic, true, 50},
                            {QStringLiteral("ตำแหน่งเก็บไฟล์ภาพพื้นจอภาพ"), kNamepic, true, 380}},
                           this);
    grid_->setMinimumWidth(480);
    backCol->addWidget(grid_);
    auto* backButtons = new QHBoxLayout;
    add_ = new QPushButton(QStringLiteral("เพิ่ม  F5"), this);
    add_->setToolTip(QStringLiteral("เพิ่มภาพพื้นจอใหม่"));
    delete_ = new QPushButton(QStringLiteral("ลบ  F6"), this);
    delete_->setToolTip(QStringLiteral("ลบภาพพื้นจอตาม Pointer ชื้ออก"));
    edit_ = new QPushButton(QStringLiteral("แก้ไข  F7"), this);
    edit_->setToolTip(QStringLiteral("แก้ไขภาพพื้นจอ"));
    choose_ = new QPushButton(QStringLiteral("เลือก  F8"), this);
    choose_->setToolTip(QStringLiteral("เลือกภาพพื้นจอให้รายการ Pointer ชื้"));
    for (QPushButton* b : {add_, delete_, edit_, choose_})
        backButtons->addWidget(b);
    backCol->addLayout(backButtons);
    backPreview_ = previewFrame(this);
    backCol->addWidget(backPreview_);
    g->addLayout(backCol, 0, 1);

    auto* note = new QVBoxLayout;
    note->addWidget(new lbitem(QStringLiteral("หมายเหตุ"), this));
    // One label for the lines: they keep the font's line spacing, not the layout's.
    QStringList lines;
    for (const char* line :
         {"1. ภาพก่อนเข้าโปรแกรม สร้างตำแหน่งเก็บไฟล์ภาพเพื่อ", "Link แสดงไฟล์ภาพได้เพียงไฟล์เดียว  ส่วนภาพพื้นจอ",
          "สร้างตำแหน่งเก็บไฟล์ภาพเพื่อ Link แสดงไฟล์ภาพได้", "หลายไฟล์", "2. ภาพพื้นจอ  มีหลายภาพ  โปรแกรมจะสุ่มเลือก  หาก",
          "เลือกได้แล้ว  โปรแกรมจะตรวจสอบคอลัมน์แสดง หากเป็น", "T และมีภาพอยู่จริง  โปรแกรมก็จะแสดงภาพพื้นจอตาม",
          "Link  หากคอลัมน์แสดงเป็น F  โปรแกรมจะยังคงใช้ภาพ", "เดิมแสดงภาพพื้นจอ",
          "3. หากตัวอย่างภาพไม่ปรากฏ  แสดงว่า  ตำแหน่งที่เก็บ", "ไฟล์ภาพไม่ถูกต้อง  หรือถูกต้องแต่ไม่ใช่ไฟล์ภาพ  ให้เลือก",
          "ภาพใหม่ให้ถูกต้อง", "4. ไฟล์ภาพต้องมีนามสกุล  .JPG  หรือ .BMP  เท่านั้น"})
        lines << QString::fromUtf8(line);
    note->addWidget(new QLabel(lines.join(QLatin1Char('\n')), this));
    loginCol->addLayout(note); // under the login picture: the form fits a 1024x768 screen

    auto* buttons = new QHBoxLayout;
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("63 หรือ 2-25"), QStringLiteral("กำหนดภาพพื้นจอภาพ"));
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    g->addLayout(buttons, 1, 1, Qt::AlignBottom);

    onLeave(loginPath_, [this] { loginLeft(); });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] { cellEdited(field, after); });
            });
    connect(grid_, &MasterGrid::rowChanged, this, [this] { previewPointed(); });
    connect(grid_, &MasterGrid::cellEntered, this, [this] { previewPointed(); });
    onClick(login_, [this] { chooseLogin(); });
    onClick(add_, [this] { addRow(); });
    // The button only explains that a row is switched off by setting its first column to F, then
    // puts the focus in the grid where that is done.
    onClick(delete_, [this] {
        session().refuse(QStringLiteral("ไม่สามารถลบรายการได้ หากไม่ต้องการแสดง ให้แก้ไขคอลัมน์ แสดง เป็น F "),
                         QString());
        grid_->setFocus();
    });
    // Editing happens in the grid cells themselves, so this too is only a message and a change of
    // focus.
    onClick(edit_, [this] {
        session().inform(QStringLiteral("ให้แก้ไขข้อมูลที่ตารางโดยตรง"), QString(), Icon::Exclamation);
        grid_->setFocus();
    });
    onClick(choose_, [this] { choosePointed(); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();

    // The stored path is shown without passing acceptPicturePath, so opening the form neither
    // checks nor rewrites it.
    const QString login = mysystem_->text(kPicture1).trimmed();
    showPreview(loginPreview_, login, PictureHome::Program);
    loginPath_->setText(login);
    // An empty list has no cell to select; previewPointed below copes with that by showing a blank
    // path.
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 0);
    previewPointed();
    grid_->setFocus();
}

flogo::~flogo() = default;

void flogo::storeLogin(const QString& path) {
    mysystem_->replace(kPicture1, path.trimmed());
}

void flogo::loginLeft() {
    const QString typed = loginPath_->text().trimmed();
    // The comparison comes first, so leaving the box unchanged neither checks nor writes, even if
    // the stored file has since gone. Both sides are trimmed: "a.jpg " over a stored "a.jpg" is no
    // change.
    if (typed != mysystem_->text(kPicture1).trimmed() && acceptPicturePath(typed, PictureHome::Program, 100))
        storeLogin(typed);
    // Read back from the table rather than taken from typed, so a refused path gives way to the
    // one still in force.
    const QString stored = mysystem_->text(kPicture1).trimmed();
    loginPath_->setText(stored);
    showPreview(loginPreview_, stored, PictureHome::Program);
}

void flogo::chooseLogin() {
    const QString file =
        choosePictureFile(QStringLiteral("ภาพก่อนเข้าโปรแกรม"), loginPath_->text(), PictureHome::Program);
    // With no file chosen, or nothing returned by copyIntoPictures, the stored path stays. On
    // success the path that function returns is stored, not the one picked in the dialog.
    if (!file.isEmpty())
        if (const auto stored = copyIntoPictures(file, PictureHome::Program)) storeLogin(*stored);
    const QString stored = mysystem_->text(kPicture1).trimmed();
    loginPath_->setText(stored);
    showPreview(loginPreview_, stored, PictureHome::Program);
}

void flogo::cellEdited(const QString& field, const QString& after) {
    if (field == kUsepic) {
        // Trimming and upper-casing make " t" count as T. As only two letters get through, the
        // comparison with T below yields true for one and false for the other.
        const QString t = after.trimmed().toUpper();
        // Only T or F; anything else leaves the cell as stored.
        if (t == QLatin1String("T") || t == QLatin1String("F"))
            screenpic_->replace(kUsepic, t == QLatin1String("T"));
    } else if (field == kNamepic) {
        if (acceptPicturePath(after, PictureHome::Program, 100))
            screenpic_->replace(kNamepic, after.trimmed());
    }
    // Runs after a refused edit as well, and then shows the picture that is still stored.
    previewPointed();
}

void flogo::previewPointed() {
    // At end of file, as with an empty list, a blank path is passed instead of reading a field
    // from no row.
    showPreview(backPreview_, screenpic_->eof() ? QString() : screenpic_->text(kNamepic),
                PictureHome::Program);
}

void flogo::addRow() {
    if (!session().confirm(QStringLiteral("ต้องการเพิ่มภาพพื้นจอภาพ"), QString())) return;
    // The new row starts from the last row's picture, switched on.
    const QString last = screenpic_->bottom() ? screenpic_->text(kNamepic) : QString();
    const qint64 recno = screenpic_->append({{kUsepic, true}, {kNamepic, last}});
    // The grid has to list the new record before it can be pointed at, so the reload comes before
    // setCurrentRecno.
    grid_->reload();
    grid_->setCurrentRecno(recno);
    previewPointed();
    grid_->setFocus();
}

void flogo::choosePointed() {
    const qint64 recno = grid_->currentRecno();
    // Without a pointed row there is nothing to choose for, and only the preview and the focus are
    // renewed.
    if (recno > 0) {
        // Places the cursor on the pointed record, so the path offered in the dialog and the one
        // replaced belong to the same row.
        screenpic_->go(recno);
        const QString file =
            choosePictureFile(QStringLiteral("ภาพพื้นจอ"), screenpic_->text(kNamepic), PictureHome::Program);
        if (!file.isEmpty())
            if (const auto stored = copyIntoPictures(file, PictureHome::Program))
                screenpic_->replace(kNamepic, *stored);
        grid_->reload();
        // Returns the pointer to the same record after the reload, also when no file was chosen.
        grid_->setCurrentRecno(recno);
    }
    previewPointed();
    grid_->setFocus();
}

} // namespace mrv::settings
