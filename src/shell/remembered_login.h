#pragma once

#include <QSqlDatabase>
#include <optional>

namespace mp {

// The ids of the last sign-in, in a small database. No password is ever written to it, and no failure is reported.
class RememberedLogin
{
public:
    struct Ids {
        QString school;
        QString user;
    };

    explicit RememberedLogin(QString folder) : folder(std::move(folder)) {}
    ~RememberedLogin();

    // Empty ids when there is no row yet; nothing when the file cannot be read.
    std::optional<Ids> openDatabase();
    // Replaces every row, in one transaction.
    void addnew(const Ids& ids);

private:
    QString folder;
    QSqlDatabase connection;
};

} // namespace mp
