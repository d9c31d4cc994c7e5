/*
 * Reports the progress of long work from inside the work's own calls, with no thread behind it.
 * Each piece of work gets a Display, whose update decides whether enough time has passed, creates
 * the Window when needed, paints it and handles waiting events. Asking to stop only sets a flag in
 * the Window; the work learns of it when update returns false.
 */
#include "ui/progresswindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv {

namespace {

constexpr int kShowAfterMs = 400;
constexpr int kRepaintEveryMs = 50;

// Turns null by itself when the Display deletes its window, so currentProgressWindow needs no
// reset.
QPointer<QDialog> showing;

class Window : public QDialog {
public:
    explicit Window(const QString& text)
        : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(QStringLiteral("progressWindow"));
        setWindowTitle(QStringLiteral("โปรดรอสักครู่"));
        setWindowModality(Qt::ApplicationModal);
        auto* v = new QVBoxLayout(this);
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        v->addWidget(label);
        bar_ = new QProgressBar(this);
        bar_->setMinimumWidth(360);
        v->addWidget(bar_);
        cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
        v->addWidget(cancel_, 0, Qt::AlignRight);
        connect(cancel_, &QPushButton::clicked, this, [this] { stopped_ = true; });
    }
    void set(qint64 done, qint64 total) {
        // The bar counts in thousandths: a total past the range of an int still fits.
        bar_->setRange(0, 1000);
        // With 500 done of 2000 the value is 500000 / 2000 = 250, a quarter of the bar. A total of
        // zero or less shows an empty bar instead of dividing.
        bar_->setValue(total > 0 ? int(done * 1000 / total) : 0);
    }
    bool stopped() const { return stopped_; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            stopped_ = true;
            return;
        }
        QDialog::keyPressEvent(e);
    }
    // The base class would hide the dialog while the work still runs; the window stays until the
    // Display ends.
    void reject() override { stopped_ = true; }

private:
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool stopped_ = false;
};

class Display : public ProgressDisplay {
public:
    explicit Display(QString text) : text_(std::move(text)) { clock_.start(); }
    ~Display() override {
        if (window_) {
            window_->hide();
            delete window_;
        }
    }
    bool update(qint64 done, qint64 total) override {
        const qint64 now = clock_.elapsed();
        // Calls that come too soon after the last repaint cost little more than a clock reading,
        // yet still report a stop already asked for.
        if (now - last_ < kRepaintEveryMs) return !(window_ && window_->stopped());
        last_ = now;
        if (!window_ && now >= kShowAfterMs) {
            window_ = new Window(text_);
            showing = window_;
            window_->show();
        }
        if (!window_) return true;
        window_->set(done, total);
        // Without this the clicks and keys would wait until the work ends, and stopped_ could not
        // change before it is read below.
        QApplication::processEvents();
        return !window_->stopped();
    }

private:
    QString text_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    Window* window_ = nullptr;
};

} // namespace

void installProgressWindow() {
    setProgressDisplay([](const QString& text) { return std::make_unique<Display>(text); });
}

QWidget* currentProgressWindow() {
    return showing.data();
}

} // namespace mrv
