#pragma once
// Command numbers as the toolkit's menus take them. Menus accept ids below 32767 only; the old
// command numbers from 32768 upwards are moved down by 20000, all others are kept.

namespace plt {

constexpr int POSUN_PRIKAZU = 20000;

constexpr int CommandIdToWx(int cislo) { return cislo > 32767 ? cislo - POSUN_PRIKAZU : cislo; }
constexpr int CommandIdFromWx(int id) {
  return id > 32767 - POSUN_PRIKAZU && id <= 65535 - POSUN_PRIKAZU ? id + POSUN_PRIKAZU : id;
}

}  // namespace plt
