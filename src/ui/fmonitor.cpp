/*
 * Lets the user show by example where the main window should stand. The form opens at the place
 * stored in mysystem, the user drags or maximises it, and ok() reads its own geometry back, checks
 * it and stores it. Nothing is written unless the check passes.
 */
#include "ui/fmonitor.h"

#include "core/session.h"
#include "db/cursor.h"
#include "ui/placement.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv {

bool geometryAccepted(const WindowGeometry& g) {
    // Both ends count and all four values must pass: a left edge of -10 is accepted, -11 is not,
    // and a form maximised to a width of 2560 fails the limit of 2048.
    auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    return within(g.left, -10, 100) && within(g.top, -10, 100) && within(g.width, 638, 2048) &&
           within(g.height, 460, 1536);
}

fmonitor::fmonitor(QWidget* parent) : Form(parent) {
    // There is no close box, and since no caption names Esc, the base form swallows that key; the
    // usual way out is the OK button or F12.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QStringLiteral("กำหนดขนาดหน้าจอโปรแกรม (ดับเบิ้ลคลิกที่ไตเติ้ลบาร์นี้ หรือ คลิกปุ่ม Max Button "
                                  "หรือ ปรับหน้าจอตามต้องการ)"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    layout->addWidget(ok_, 0, Qt::AlignCenter);
    layout->addStretch(1);
    onClick(ok_, [this] { ok(); });
    bindCaptionKeys();

    db::Cursor& my = session().work()[QStringLiteral("mysystem")];
    // Fractions are cut, not rounded: a stored 638.9 opens as 638.
    auto n = [&](const char* f) { return int(my.number(QString::fromLatin1(f)).trunc().toScaled(0)); };
    // It opens where the main window is, on this screen.
    const WindowGeometry g = fittedToScreen({n("xleft"), n("ytop"), n("xwidth"), n("yheight")});
    move(g.left, g.top);
    resize(g.width, g.height);
}

// x() and y() include the window frame, width() and height() do not; move() and resize() count the
// same way, so a stored place comes back unchanged.
WindowGeometry fmonitor::placement() const {
    return {x(), y(), width(), height()};
}

void fmonitor::showEvent(QShowEvent* e) {
    session().enableToolbar(false);
    Form::showEvent(e);
}

void fmonitor::hideEvent(QHideEvent* e) {
    Form::hideEvent(e);
    session().enableToolbar(true);
}

void fmonitor::ok() {
    const WindowGeometry g = placement();
    if (geometryAccepted(g)) {
        session().work()[QStringLiteral("mysystem")].replace({{QStringLiteral("xleft"), g.left},
                                                              {QStringLiteral("ytop"), g.top},
                                                              {QStringLiteral("xwidth"), g.width},
                                                              {QStringLiteral("yheight"), g.height}});
        accept();
        return;
    }
    // A yes keeps the form open for another try; a no closes it with the stored values untouched.
    if (!session().confirm(QStringLiteral("ขนาดหน้าจอโปรแกรม เล็กเกินไปหรือใหญ่เกินไปหรือตำแหน่งซ้ายบนสูงหรือต่ำเกินไป "
                                          "เลือก Ok กำหนดใหม่ เลือก Cancel ใช้ค่าเดิม"),
                           QStringLiteral("กำหนดชนาดหน้าจอโปรแกรมใหม่")))
        reject();
}

} // namespace mrv
