#pragma once
// What the ink checks still find in the prints left to mend: by the print's pass (the test's name,
// and the length where one test prints at both) and layout, the items its clashes name, and the
// layouts whose print takes more pages than its form gives. The lists only shrink: an item no clash
// names any longer fails (InkPrints::expectClean), as does a layout that keeps its pages now.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>

namespace mrv::test {

// The running test's pass: its name, with `length` after a colon when given.
QString inkPass(const QString& length = {});
QStringList inkLeftToMend(const QString& pass, const QString& layout);
// Each print of a pass takes the pages its form gives, but for the layouts left to mend: at least one
// of their prints does not (checked when the check goes). At the longest values a box takes, a print
// may gain one page: the whole value is printed legibly rather than shrunk.
class PageCheck {
public:
    explicit PageCheck(QString pass, bool longest = false) : pass_(std::move(pass)), longest_(longest) {}
    ~PageCheck();
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;
    void expect(const QString& layout, size_t got, size_t expected) {
        expect(layout, got, expected, longest_);
    }
    // ... for one print at its longest values among others that are not.
    void expect(const QString& layout, size_t got, size_t expected, bool longest);

private:
    QString pass_;
    bool longest_;
    QStringList left_;  // the layouts left to mend that were printed
    QStringList short_; // ... and took other pages than their forms give
};

} // namespace mrv::test
