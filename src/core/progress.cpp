#include "core/progress.h"

namespace mrv {

namespace {

ProgressDisplayMaker& maker() {
    static ProgressDisplayMaker m;
    return m;
}

} // namespace

void setProgressDisplay(ProgressDisplayMaker m) {
    maker() = std::move(m);
}

ProgressDisplayMaker progressDisplay() {
    return maker();
}

Progress::Progress(const QString& text, qint64 total) : total_(total) {
    if (maker()) display_ = maker()(text);
}

Progress::~Progress() = default;

bool Progress::step() {
    if (stopped_) return false;
    ++done_;
    if (display_ && !display_->update(done_, total_)) stopped_ = true;
    return !stopped_;
}

} // namespace mrv
