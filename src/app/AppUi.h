#pragma once
// Connects the core's failure report and dialog service to the real windows.
namespace AppUi {
void InstallRealWindows();
}
