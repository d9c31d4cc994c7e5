/*
 * Turns a date into fixed-width Thai text and wraps that conversion as a source, a box kind and a
 * ready-made box, so that the cited date is handled as text throughout.
 */
#include "documents/citeddate.h"

#include "cases/slices.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/rules.h"

namespace mrv::documents {

QString citedDateText(const QDate& d) {
    return db::padToChars(datetocOrBlank(d), kCitedDateWidth);
}

namespace kinds {

const BoxKind& citedDate() {
    // Boxes keep a pointer to their kind, so it must be one static object; typing rules are
    // borrowed from the plain text kind.
    static const BoxKind k{
        .name = QStringLiteral("citeddate"),
        .width = kCitedDateWidth,
        .normalize = text().normalize,
        .accepts = text().accepts,
        .blank = text().blank,
        .slice = cases::SliceKind::ThaiDate21,
    };
    return k;
}

} // namespace kinds

namespace rules {

Source citedDateOf(Source date) {
    return [date = std::move(date)](const Context& c) {
        // A value that is not a date becomes the empty date and so yields 21 blanks.
        const db::Value v = date(c);
        return db::Value(citedDateText(v.isDate() ? v.toDate() : QDate()));
    };
}

Source citedDateOf(const char* dateField) {
    return citedDateOf(field(dateField));
}

} // namespace rules

namespace parts {

Box citedDate(const char* id, int page, const char* slice, const QString& label, Source fallback) {
    Box b = text(id, page, Binding::slice(slice), label, std::move(fallback));
    b.kind = &kinds::citedDate();
    return b;
}

} // namespace parts

} // namespace mrv::documents
