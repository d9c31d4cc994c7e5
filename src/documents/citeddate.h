#pragma once
// Cited dates: a date another document holds, written into this one as its Thai text, the day
// without a leading zero, the Thai month name and the Buddhist year ("31 ตุลาคม 2567"), padded with
// blanks to 21 characters. The text is what is stored and printed: it is typed, linked and shown as a
// text and never read back as a date, so the user may write any 21 characters in its place.
#include "documents/declaration.h"

#include <QDate>

namespace mrv::documents {

constexpr int kCitedDateWidth = 21;

// The 21 characters of a date's cited text; blanks for the empty date.
QString citedDateText(const QDate& d);

namespace kinds {
// A box of 21 characters bound to a Thai-date slice, drawn as a text box.
const BoxKind& citedDate();
} // namespace kinds

namespace rules {
// The cited text of a date worked out from the case (a date field, a date another rule gives).
Source citedDateOf(Source date);
Source citedDateOf(const char* dateField);
} // namespace rules

namespace parts {
// A cited-date box: the slice's text, `fallback` (a cited text) while the slice is blank.
Box citedDate(const char* id, int page, const char* slice, const QString& label, Source fallback = {});
} // namespace parts

} // namespace mrv::documents
