#pragma once
// A long piece of work that the user may stop: while it runs the widget layer shows the wait window,
// the work's text, how far it has come and "ยกเลิก Esc" (ui/progresswindow.h). Without a display
// (tests, start-up) nothing shows and nothing is stopped. The work asks step() as it goes and stops,
// leaving nothing half done, once step() answers false.
#include <QString>

#include <functional>
#include <memory>

namespace mrv {

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // How far the work has come (`done` of `total`); false once the user has asked to stop.
    virtual bool update(qint64 done, qint64 total) = 0;
};

// Makes the display of each work as it begins; null or unset: no display.
using ProgressDisplayMaker = std::function<std::unique_ptr<ProgressDisplay>(const QString& text)>;
void setProgressDisplay(ProgressDisplayMaker maker);
ProgressDisplayMaker progressDisplay();

class Progress {
public:
    Progress(const QString& text, qint64 total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more step done; false once the user has asked to stop (and from then on).
    bool step();
    bool stopped() const { return stopped_; }

private:
    std::unique_ptr<ProgressDisplay> display_;
    qint64 done_ = 0, total_ = 0;
    bool stopped_ = false;
};

} // namespace mrv
