#pragma once
// Opening a web page in the user's browser.

class QUrl;

// Only a valid http or https address goes to the shell; anything else, a local file or a
// script among them, is refused. False when refused or when no browser took it.
bool OtevriWebovouStranku(const QUrl& adresa);
