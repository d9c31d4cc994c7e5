/*
 * Collects lines until a page is full, prints it and asks whether to go on. The print and question
 * steps are supplied by the caller; bufferPager supplies those that use the session's print
 * buffer. The caller adds lines until add returns false, then calls finish for the last short
 * page.
 */
#include "catalogue/listpager.h"

#include "core/printbuffer.h"
#include "core/session.h"

#include <memory>

namespace mrv::catalogue {

Message continueQuestion() {
    return {QStringLiteral("ต้องการพิมพ์ต่อหรือไม่ เลือก Ok พิมพ์ต่อ เลือก Cancel หยุดพิมพ์"), QStringLiteral("พิมพ์ต่อหรือไม่"),
            Icon::Question, Buttons::OkCancel, 1};
}

ListPager::ListPager(PrintPage print, GoOn goOn) : print_(std::move(print)), goOn_(std::move(goOn)) {}

ListPager::Pause::Pause(ListPager& pager, std::function<void()> beforePrint, std::function<void()> afterGoOn)
    : pager_(pager) {
    pager_.before_ = std::move(beforePrint);
    pager_.after_ = std::move(afterGoOn);
}

ListPager::Pause::~Pause() {
    // The callbacks may refer to the caller's locals, which the pager can outlive.
    pager_.before_ = nullptr;
    pager_.after_ = nullptr;
}

void ListPager::print() {
    if (before_) before_();
    print_(lines_);
    lines_.clear();
    ++pages_;
}

bool ListPager::add(const QString& line) {
    if (stopped_) return false;
    lines_ << line;
    if (lines_.size() < kListLines) return true;
    print();
    // Asked after each full page, even when no further line follows.
    if (!goOn_()) {
        stopped_ = true;
        return false;
    }
    // Not run after a stop, so no new transaction is opened then.
    if (after_) after_();
    return true;
}

void ListPager::finish() {
    if (stopped_ || lines_.isEmpty()) return;
    print();
}

bool printBufferPage(const QString& layout, const QStringList& lines, PrintTarget target,
                     const QString& pdfFile) {
    // Blanking first keeps a short page free of the previous page's lines.
    clearln();
    db::Cursor& buffer = session().work()[QStringLiteral("prtemp1")];
    db::Assignments filled;
    for (qsizetype i = 0; i < lines.size() && i < kListLines; ++i)
        filled.emplace_back(QStringLiteral("ln%1").arg(i + 1), lines[i]);
    if (!filled.empty()) buffer.replace(filled);
    return printReport(layout, QStringLiteral("prtemp1"), target, false, pdfFile);
}

ListPager bufferPager(const QString& layout, PrintTarget target, const QString& pdfStem) {
    // Shared, because copies of the function must go on with one count: stem list gives
    // list-1.pdf, then list-2.pdf.
    auto page = std::make_shared<int>(0);
    return ListPager(
        [=](const QStringList& lines) {
            ++*page;
            printBufferPage(layout, lines, target,
                            target == PrintTarget::Pdf ? QStringLiteral("%1-%2.pdf").arg(pdfStem).arg(*page)
                                                       : QString());
            clearln();
        },
        [] { return session().message(continueQuestion()) == Answer::Ok; });
}

} // namespace mrv::catalogue
