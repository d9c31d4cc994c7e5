#pragma once
// Libraries opened at their first use instead of at the program's start. The PDF target's text
// setting (Cairo, Pango and what they pull in) and the spreadsheet writer (libxlsxwriter with its zip
// and crypto libraries) are much of what the loader would otherwise map and relocate before the login
// window shows, and a session that writes no PDF and no spreadsheet never needs them.
//
// The file that calls such a library declares each function it calls as a pointer of the library's
// own type under the library's own name (MRV_ON_DEMAND_POINTER in its unnamed namespace): there the
// pointer hides the library's declaration, so its calls read as the library's, and the library is
// never linked. Before the first call it has every pointer filled (OnDemandLibraries::resolve).
#include <QString>
#include <QStringList>

#include <vector>

namespace mrv {

class OnDemandLibraries {
public:
    // The libraries by the names the loader finds them under (their sonames), separated by ':'.
    explicit OnDemandLibraries(const char* sonames);
    // The libraries stay open for the life of the process: the functions taken from them stay valid.
    ~OnDemandLibraries() = default;
    OnDemandLibraries(const OnDemandLibraries&) = delete;
    OnDemandLibraries& operator=(const OnDemandLibraries&) = delete;

    // Fills fn from the first of the libraries that has `name`, opening them at the first call.
    // False when a library or the function is missing; error() then says which.
    template <typename F> bool resolve(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(symbol(name));
        return fn != nullptr;
    }
    const QString& error() const { return error_; }

private:
    void* symbol(const char* name);

    QStringList names_;
    std::vector<void*> handles_;
    bool opened_ = false;
    QString error_;
};

} // namespace mrv

// A pointer named and typed as the library's function `f` (see above).
#define MRV_ON_DEMAND_POINTER(f) decltype(&::f) f = nullptr;
// `&& libraries.resolve(f, "f")`, for `bool ok = true MRV_..._FUNCTIONS(MRV_ON_DEMAND_RESOLVE);`
// with an OnDemandLibraries named `libraries` in scope.
#define MRV_ON_DEMAND_RESOLVE(f) &&libraries.resolve(f, #f)
