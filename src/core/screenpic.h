#pragma once
// The background picture drawn at random from this machine's table screenpic.
#include <QString>

namespace mrv {

// The row a draw r (0 <= r < 1) picks among n rows: p = whole part of r times 100, then whole part
// of n times p over 100, plus 1, kept within 1..n.
qint64 screenpicRow(qint64 n, double r);

// The picture of a row drawn at random from screenpic, when that row is switched on and its file
// exists; empty otherwise (the background then stays as it is).
QString screenpic();

} // namespace mrv
