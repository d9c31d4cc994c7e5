#pragma once
// What the ink checks still find in the prints left to mend: by the print's pass (the test's name,
// and the length where one test prints at both) and layout, the items its clashes name, and the
// layouts whose print takes more pages than its form gives. The lists only shrink: an item no clash
// names any longer fails (InkPrints::expectClean), as does a layout that keeps its pages now.
#include <QString>
#include <QStringList>

#include <cstddef>

namespace mrv::test {

// The running test's pass: its name, with `length` after a colon when given.
QString inkPass(const QString& length = {});
QStringList inkLeftToMend(const QString& pass, const QString& layout);
// A print of `layout` in `pass` takes the pages its form gives (`expected`), unless it is left to mend.
void expectPages(const QString& pass, const QString& layout, size_t got, size_t expected);

} // namespace mrv::test
