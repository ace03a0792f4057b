#pragma once

#include <QString>

#include <string>
#include <vector>

class QWidget;
class TDialogy;

// Tells in one box over `okno` what a change of the stock had to leave out:
// `uvod`, then one line each. Nothing when nothing was left out.
void UkazVynechane(TDialogy& dialogy, QWidget* okno, const QString& nadpis, const QString& uvod,
                   const std::vector<std::string>& vynechane);
