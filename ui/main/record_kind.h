#pragma once

// The two kinds of records, and the two lists of the main window that show
// them: meals on the left, foods on the right.
enum class TDruhZaznamu { Jedla, Potraviny };
