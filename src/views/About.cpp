/*
 * Hands the about page the version text from the build settings.
 */
#include "About.h"

#include "BuildSettings.h"

QString About::version() const
{
    return BuildSettings::version;
}
