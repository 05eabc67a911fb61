/*
 * Lets a signed-in student change their own email address and password, either or both in one
 * request.
 */
#include "service/routes.h"

namespace mp::server {
namespace {

// An empty value leaves the stored one as it is.
QString editProfile(Request& request)
{
    if (const QString email = request.text("emailaddress"); !email.isEmpty()) {
        // The stored address passes unchecked, so a form that sends it back unchanged is not
        // refused.
        require(email == request.user.email || isEmailAddress(email));
        request.db.run("UPDATE users SET email = ? WHERE id = ?", {email, request.user.id});
    }
    if (const QString password = request.unscrambled("newpassword"); !password.isEmpty()) {
        require(isPassword(password));
        // Sending the present password again changes nothing.
        if (!hasPassword(request.store.vault, request.user, password))
            setPassword(request.db, request.store.vault, request.user, password, request.session.id);
    }
    return "true";
}

const Scripts scripts{{"QuenSeditprofilesecure2.php", Access::Student, "var1", editProfile}};

} // namespace
} // namespace mp::server
