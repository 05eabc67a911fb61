/*
 * Serves one fixed page, the privacy policy, at the access level `Anyone`.
 */
#include "service/routes.h"

namespace mp::server {
namespace {

// This is HTML and goes to `webPage` as it stands, so a literal ampersand or angle bracket has to
// be written as an entity. It makes promises about what is stored and who sees it, so a change to
// either needs a change here.
constexpr const char* policy = R"(
<p>Maths Practice keeps your school's data on the computer that runs this server. It sends none of it anywhere else.</p>
<h2>What is kept</h2>
<p>Your user id, password, year group, class, tier and admission number, and your email address if one was given.</p>
<p>Your scores and when you earned them, your homework, revision schedule and exam marks, when you last signed in, and
how much you have used the videos and presentations.</p>
<h2>Who can see it</h2>
<p>The staff of your school can see all of it, including students' passwords, so do not use a password that you use
anywhere else. Students of your year group can see your user id and points on the scoreboard.</p>
<h2>Changing or removing it</h2>
<p>Students can change their email address and password under Profile. Ask a teacher to correct anything else, or to
remove your account together with all its results.</p>
)";

const Pages pages{{"/Privacypolicy.php", Access::Anyone, [](Request&) { return webPage("Privacy policy", policy); }}};

} // namespace
} // namespace mp::server
