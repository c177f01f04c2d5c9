// The embedded typefaces.
#pragma once

/// Loads them and makes them the application's default.
void installFonts();
