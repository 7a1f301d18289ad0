#pragma once
// The one rule for every address the program hands to the desktop. The desktop's opener starts
// whatever it is given, so only a web page, a local HTML document or a plain mail address goes
// there; never a program, a desktop entry, a script or a mail that attaches files.

class QUrl;

namespace tw::platform {

// http or https with a host; mailto without parameters; a local .html or .htm document (a file:
// address, judged by what a link points to).
bool IsOpenableLink(const QUrl& url);

// Hands url to the desktop when IsOpenableLink allows it; false when refused or not opened.
bool OpenLink(const QUrl& url);

} // namespace tw::platform
