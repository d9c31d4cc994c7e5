/*
 * Holds the background picture, floats a status line over it and gives the session callbacks into
 * the window. The picture label is the central widget, and the status label is its child, so the
 * picture can change without touching the status. installHooks hands out lambdas that capture the
 * window, and the destructor withdraws them. A close request is always refused and at most queues
 * the exit procedure.
 */
#include "ui/mainwindow.h"

#include "core/errorhandler.h"
#include "core/lockwait.h"
#include "core/picturefile.h"
#include "core/screenpic.h"
#include "core/session.h"
#include "core/shutdown.h"
#include "core/version.h"
#include "ui/fexit.h"
#include "ui/noticelabel.h"
#include "ui/placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QToolBar>

namespace mrv {

namespace {

void paintWhiteOnCyan(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::cyan);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    // Without this a child widget does not fill itself with its palette's window colour.
    w->setAutoFillBackground(true);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowStaysOnBottomHint) {
    setFont(QFont(QStringLiteral("angsanaUPC"), 14));
    setWindowTitle(programCaption());

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintWhiteOnCyan(image1_);
    setCentralWidget(image1_);

    // In no layout: it floats at a fixed corner over the picture, so setStatus has to size and
    // raise it itself.
    status_ = new QLabel(image1_);
    status_->setObjectName(QStringLiteral("status"));
    status_->setStyleSheet(QStringLiteral("QLabel { background: #ffffe0; color: black; border: 1px solid "
                                          "#808080; padding: 4px 8px; }"));
    status_->move(8, 8);
    status_->hide();

    setNoticeWindow(image1_);
}

MainWindow::~MainWindow() {
    setNoticeWindow(nullptr);
    // The hooks capture this window, so they must not outlast it. Only a window that installed
    // them clears them, and the session may already be gone.
    if (hooked_ && hasSession()) session().hooks = {};
}

void MainWindow::place(const WindowGeometry& saved) {
    const WindowGeometry g = fittedToScreen(saved);
    move(g.left, g.top);
    resize(g.width, g.height);
}

WindowGeometry MainWindow::placement() const {
    // Frame position with inner size, the same pairing that move and resize take in place, so a
    // saved placement that fits the screen comes back unchanged.
    return {x(), y(), width(), height()};
}

bool MainWindow::setBackground(const QString& file) {
    if (file.trimmed().isEmpty()) return false;
    const QImage image = readPicture(file, PictureHome::Program);
    if (image.isNull()) return false;
    // Reached only with a readable image, so picture and recorded name change together or not at
    // all.
    image1_->setPixmap(QPixmap::fromImage(image));
    background_ = file.trimmed();
    return true;
}

void MainWindow::newBackground() {
    const QString file = screenpic();
    if (!file.isEmpty()) setBackground(file);
}

void MainWindow::clearScreen() {
    paintWhiteOnCyan(image1_);
    setStatus(QString());
}

void MainWindow::setStatus(const QString& text) {
    if (text.isEmpty()) {
        status_->clear();
        status_->hide();
        return;
    }
    status_->setText(text);
    status_->adjustSize();
    status_->raise();
    status_->show();
    if (isVisible()) status_->repaint(); // before the long work that follows
}

QString MainWindow::status() const {
    // Visibility includes the parents': while the window itself is hidden this answers empty even
    // if a text is set.
    return status_->isVisible() ? status_->text() : QString();
}

void MainWindow::installHooks() {
    Session::MainWindowHooks& h = session().hooks;
    h.setCaption = [this](const QString& c) { setWindowTitle(c); };
    h.newBackground = [this] { newBackground(); };
    h.clearScreen = [this] { clearScreen(); };
    h.enableToolbar = [this](bool on) {
        // Looked up at each call, so toolbars added after the hooks were installed are included.
        for (QToolBar* t : findChildren<QToolBar*>())
            t->setEnabled(on);
    };
    h.status = [this](const QString& text) { setStatus(text); };
    hooked_ = true;
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    // As the menu's exit entry runs: after the close has been refused, and never in the middle of a
    // form or of an operation that waits for a lock.
    auto idle = [] { return !QApplication::activeModalWidget() && !lockWaitBusy(); };
    if (!idle()) return;
    // Queued with this window as context: the call runs after the close event has returned, and is
    // dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [idle] {
            // Tested again, since a form or a lock wait may have begun between queuing and
            // delivery.
            if (idle()) runGuarded(end);
        },
        Qt::QueuedConnection);
}

} // namespace mrv
