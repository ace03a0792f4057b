#pragma once

#include <string>

class TDatabaza;

// The foods and the meals as tables for a Slovak spreadsheet: UTF-8 with a
// byte-order mark, ";" between fields, CR LF after each row, fields quoted as
// RFC 4180 says, and an apostrophe before a text a spreadsheet would run as
// a formula. Every record, visible or not, in chain order.
//
// Foods: "Názov;Kategória;Množstvo;Jednotka;Obrázok".
// Meals: "Názov;Kategória;Potraviny;Porcie;Postup;Obrázok", the ingredients as
// the database file stores them, the method with its line breaks, portions
// empty when not given.
std::string PotravinyDoCsv(const TDatabaza& databaza);
std::string JedlaDoCsv(const TDatabaza& databaza);
