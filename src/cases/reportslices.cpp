/*
 * Connects report layouts to the slice map: the layout function looks up a slice by name, fetches
 * its packed field from the master1 row and returns the cut value. A failed lookup becomes an
 * expression error.
 */
#include "cases/reportslices.h"

#include "cases/slices.h"
#include "report/expression.h"

namespace mrv::cases {

std::optional<db::Value>
sliceOfRow(const QString& name, const std::function<std::optional<db::Value>(const QString& field)>& field) {
    const Slice* s = findSlice(name);
    // Free stretches hold no document text and are treated like unknown names.
    if (!s || s->kind == SliceKind::Free) return std::nullopt;
    const std::optional<db::Value> text = field(s->field);
    if (!text || !text->isText()) return std::nullopt;
    return sliceValue(*s, text->toText());
}

void addSliceFunction(report::FunctionTable& functions) {
    functions.add(QStringLiteral("slice"), 1, 1,
                  [](report::EvalContext& context, std::span<const db::Value> args) {
                      // An argument that is not text becomes an empty name; the map indexes no
                      // such name, so it ends in the error below.
                      const QString name = args[0].isText() ? args[0].toText().trimmed() : QString();
                      std::optional<db::Value> v = sliceOfRow(name, [&context](const QString& f) {
                          return context.field(QStringLiteral("master1"), f);
                      });
                      if (!v) throw report::ExpressionError(QStringLiteral("slice: ไม่มีช่องข้อมูลชื่อ ") + name);
                      return *v;
                  });
}

} // namespace mrv::cases
