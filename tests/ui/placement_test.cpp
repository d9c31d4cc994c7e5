// Where windows show: a message box and a passing notice centred on the form they belong to and
// above it, a form back where it was after a child ran while it was hidden, and the program's
// caption on every window without a title of its own.
#include "core/notice.h"
#include "core/services.h"
#include "core/version.h"
#include "ui/desktopservices.h"
#include "ui/form.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/modal.h"

namespace mrv::test {
namespace {

// A form of its own size away from the screen's centre, as a user leaves one.
struct PlacedForm : Form {
    explicit PlacedForm(const QString& title = QString()) {
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel(QStringLiteral("ชื่อหน่วยงาน")));
        l->addWidget(new QPushButton(QStringLiteral("จบ Esc")));
        setWindowTitle(title);
        setFixedSize(360, 240);
        move(40, 30);
    }
};

QPoint centre(const QWidget* w) {
    return w->frameGeometry().center();
}

TEST(Placement, AMessageIsCentredOnItsFormAndTitledByTheProgram) {
    PlacedForm form;
    QRect box;
    QWidget* parent = nullptr;
    QString title;
    whenModal<Form>([&](Form* f) {
        whenModal<QMessageBox>([&](QMessageBox* m) {
            box = m->frameGeometry();
            parent = m->parentWidget();
            title = m->windowTitle();
            m->reject();
        });
        desktopServices().messages->show(
            {.text = QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง"), .icon = Icon::Information});
        f->reject();
    });
    form.exec();
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(parent, &form); // above its form
    EXPECT_LE((box.center() - centre(&form)).manhattanLength(), 2) << box.x() << "," << box.y();
    EXPECT_EQ(title, programCaption());
}

TEST(Placement, APassingNoticeShowsOnTheRunningFormCentred) {
    PlacedForm form;
    QLabel* notice = nullptr;
    QPoint at;
    whenModal<Form>([&](Form* f) {
        passingNotice(QStringLiteral("บันทึกแล้ว"));
        notice = f->findChild<QLabel*>(QStringLiteral("notice"));
        if (notice) {
            EXPECT_TRUE(notice->isVisible());
            at = notice->geometry().center();
        }
        f->reject();
    });
    form.exec();
    clearNotice();
    ASSERT_NE(notice, nullptr) << "the notice is not on the form";
    EXPECT_LE((at - form.rect().center()).manhattanLength(), 2);
}

TEST(Placement, AFormComesBackWhereItWasAfterAHiddenChild) {
    PlacedForm form;
    QPoint before, after;
    bool hidden = false;
    whenModal<Form>([&](Form* f) {
        before = f->pos();
        f->runHidden([&] {
            hidden = !f->isVisible();
            PlacedForm child;
            child.move(0, 0);
            whenModal<Form>([](Form* c) { c->reject(); });
            child.exec();
        });
        QApplication::processEvents();
        after = f->pos();
        f->reject();
    });
    form.exec();
    EXPECT_TRUE(hidden);
    EXPECT_EQ(after, before);
}

// A window without a title shows the main window's caption, else the program's; one with a title
// keeps it.
TEST(Placement, UntitledWindowsShowTheProgramsCaption) {
    {
        PlacedForm untitled;
        untitled.show();
        EXPECT_EQ(untitled.windowHandle()->title(), programCaption());
        EXPECT_TRUE(untitled.windowTitle().isEmpty()); // the form's own stays as it made it
        PlacedForm titled(QStringLiteral("กำหนด สังกัด/ที่อยู่"));
        titled.show();
        EXPECT_EQ(titled.windowHandle()->title(), QStringLiteral("กำหนด สังกัด/ที่อยู่"));
    }
    MainWindow main;
    main.setWindowTitle(yearCaption(QStringLiteral("67")));
    main.show();
    PlacedForm untitled;
    untitled.show();
    EXPECT_EQ(untitled.windowHandle()->title(), yearCaption(QStringLiteral("67")));
}

} // namespace
} // namespace mrv::test
