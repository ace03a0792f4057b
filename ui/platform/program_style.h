#pragma once

class QStyle;

// The widget style of every window: Fusion, the same on every desktop.
QStyle* VytvorStylProgramu();
