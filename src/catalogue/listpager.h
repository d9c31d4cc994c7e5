#pragma once
// The list reports of the annual check and of the stock levels (rechk101, rechk102, rechk103): one
// line per entry, 35 lines to a page in ln1..ln35 of the print buffer. A listing hands its lines to
// the pager one by one; each full page is printed and followed by the continue question (also after
// the last page when it is full); a Cancel stops the listing at once. What is left after the last
// line prints as a shorter page, with no question.
//
//   ListPager pager = bufferPager(QStringLiteral("rechk101"), PrintTarget::Preview);
//   for (...) if (!pager.add(line)) return;   // the user stopped the list
//   pager.finish();
#include "core/printlayout.h"
#include "core/services.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace mrv::catalogue {

constexpr int kListLines = 35;

// "ต้องการพิมพ์ต่อหรือไม่ ..." (OK/Cancel, OK preselected).
Message continueQuestion();

class ListPager {
public:
    using PrintPage = std::function<void(const QStringList& lines)>;
    using GoOn = std::function<bool()>; // the continue question: true to go on

    ListPager(PrintPage print, GoOn goOn);

    // Around each page: a listing that holds locks gives them up before the page prints and takes
    // them again when the user goes on. The hooks are the listing's own: they go when it ends.
    class Pause {
    public:
        Pause(ListPager& pager, std::function<void()> beforePrint, std::function<void()> afterGoOn);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        ListPager& pager_;
    };

    // False once the user stopped the list: nothing further is added.
    bool add(const QString& line);
    // Prints what is left of the last page (nothing when the page is empty or the list stopped).
    void finish();

    bool stopped() const { return stopped_; }
    int pagesPrinted() const { return pages_; }

private:
    void print();

    PrintPage print_;
    GoOn goOn_;
    std::function<void()> before_, after_;
    QStringList lines_;
    bool stopped_ = false;
    int pages_ = 0;
};

// One page of a list through the print buffer: lines into ln1.. (the buffer blanked first, the lines
// after the last one blank), then the layout printed for the buffer's record. A PDF target writes
// `pdfFile`. True when it printed.
bool printBufferPage(const QString& layout, const QStringList& lines, PrintTarget target,
                     const QString& pdfFile = {});

// A pager that prints its pages through the buffer with `layout`, blanks the buffer after each and
// asks the continue question through the session's message service. With a PDF target page n goes to
// <pdfStem>-<n>.pdf.
ListPager bufferPager(const QString& layout, PrintTarget target, const QString& pdfStem = {});

} // namespace mrv::catalogue
