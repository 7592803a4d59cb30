/*
 * Reads a comma-separated table whose first line names the columns. In each later row the first
 * cell is the label, and every other cell is parsed as a double under its column's name. angleDiff
 * compares longitudes across the 0/360 seam.
 */
#pragma once

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The independent reference moments in data/reference/positions.csv (or
// another table of the same shape).
struct ReferenceRow {
    std::string label;
    std::map<std::string, double> v;  // every numeric column by name
    // at() throws std::out_of_range for a column the table lacks.
    double operator[](const std::string& column) const { return v.at(column); }
};

inline std::vector<ReferenceRow> loadReferenceTable(const char* path = SELVANTA_REFERENCE_CSV)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(std::string("cannot open ") + path);
    auto split = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ','))
            out.push_back(cell);
        return out;
    };
    std::string line;
    std::getline(in, line);
    const auto header = split(line);
    std::vector<ReferenceRow> rows;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const auto cells = split(line);
        ReferenceRow row;
        row.label = cells.at(0);
        for (size_t i = 1; i < cells.size(); ++i) {
            double d = 0;
            const auto& c = cells[i];
            // A cell from_chars cannot parse leaves d at 0.
            std::from_chars(c.data(), c.data() + c.size(), d);
            // header.at throws when a row has more cells than the header.
            row.v[header.at(i)] = d;
        }
        rows.push_back(row);
    }
    return rows;
}

// Shortest signed difference a - b in degrees.
inline double angleDiff(double a, double b)
{
    // For example, 350 - 10 gives 340, which is brought to -20.
    double d = a - b;
    while (d > 180.0) d -= 360.0;
    while (d < -180.0) d += 360.0;
    return d;
}
