#pragma once

class QWidget;
class TDatabaza;
class TDialogy;

// After an open: the file's extra data (methods and portions) could not be
// read, while its foods and meals opened as always. Said once, at the open
// of such a file, and nothing when the extra data was read.
void OznamPoskodeneDoplnky(TDialogy& dialogy, QWidget* okno, const TDatabaza& databaza);
