#pragma once

#include <QString>
#include <functional>

namespace mp {

// A part of the program that is built as a module of its own, installed in the program's folder of modules, and
// loaded only the first time that it is needed, so that what it links is not loaded before. It is never unloaded.
class Module
{
public:
    // The module of that file name, as installed with the program.
    static QString installed(const QString& file);

    Module(QString path, const char* function) : path(std::move(path)), function(function) {}

    // The module's one exported function, loaded the first time, when `beforeLoading` runs just before the module is;
    // null if the module would not load.
    QFunctionPointer load(const std::function<void()>& beforeLoading = {});
    bool hasTried() const { return tried; }
    const QString& failure() const { return why; }
    // What a user is told where the module would not load: what cannot be done, that the part of the program that
    // does it did not load, and why.
    QString unloaded(const QString& cannot, const QString& part) const;

private:
    QString path;
    const char* function;
    bool tried = false;
    QFunctionPointer loaded = nullptr;
    QString why; // the module would not load
};

} // namespace mp
