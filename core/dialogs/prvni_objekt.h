#pragma once
// First-object entry: the route table runs a type's editor modally, and the editor leaves what
// the user confirmed in S_NovyObjekt.

#include <memory>

#include "platform/render_target.h"

// An editor that can run modally for a first object.
class I_ModalniEditor {
 public:
  virtual ~I_ModalniEditor() = default;
  // Runs for a first object of the record type; returns what the run ended with (1 Enter).
  virtual int SpustPrvniObjekt(int typ) = 0;
};

// Makes the temporary editors of the route table's first-object entry.
class I_TvurceEditoru {
 public:
  virtual ~I_TvurceEditoru() = default;
  // The editor of a choice of the table (1 to 12); null for a choice that has none yet.
  virtual std::unique_ptr<I_ModalniEditor> VytvorEditor(int volba) = 0;
  // Where a first-object editor opens: the top-left corner of the view's client area on the
  // screen.
  virtual plt::Point RohPohledu() = 0;
};
