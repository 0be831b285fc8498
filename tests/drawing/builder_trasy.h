#pragma once
// Fixture routes of the profile builder tests: a small script of adder calls per route, read from
// tests/fixtures/builder/<name>.trasa, so a fixture shows in a few lines what its sheet holds.

#include <string>

// Builds the route described by the script into the current route object and applies its
// settings lines to the current settings record. Returns an empty string, or what went wrong.
std::string NactiTrasu(const std::string& cesta);

// Path of a fixture file of the builder tests.
std::string CestaFixture(const std::string& jmeno);
