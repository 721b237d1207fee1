#pragma once

class AppLauncher;

// A short look at every page target in turn, for headless screenshots.
void runDemoTour(AppLauncher& app);
