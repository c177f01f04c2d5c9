// The list of all screens, which the build writes.
#pragma once

void registerScreens();
