#pragma once
// The machinery shared by every configuration store: one record, loaded from
// its file once on first use, read under the shared side of a reader-writer
// lock, changed and saved under the exclusive side.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "base/error.h"
#include "base/json.h"
#include "sdk/configuration/persistor.h"

namespace strato::sdk::configuration {

// Called with every failure to load or save a configuration file. It runs
// while the store's lock is held and must not call back into the store.
using ErrorHandler = std::function<void(const Error&)>;

// A key map: every member of a file as read, known to a record or not.
class RawKeyMap : public DataInterface {
 public:
  json::Value map = json::Value::object();

  // Keys in byte order at every level, two spaces of indentation, numbers
  // in their shortest form.
  std::pair<std::string, Error> Marshal() const override;
  // Adds every member of a JSON object (replacing members of the same key);
  // a top-level null changes nothing.
  Error Unmarshal(std::string_view bytes) override;
};

// A renewal found in its file another login than the one it set out to
// renew (the host logged out or logged in again meanwhile) and stored
// nothing: the store now holds the login of the file, which may be none.
class LoginChangedError : public ErrorBase {
 public:
  std::string message() const override { return "the login changed while the token was renewed"; }
};

template <class Record>
class RecordStore {
 protected:
  RecordStore(std::unique_ptr<Persistor> persistor, ErrorHandler onError)
      : persistor_(std::move(persistor)), onError_(std::move(onError)) {}

  // get(record) under the shared lock, after the one-time load.
  template <class F>
  auto read(F get) const {
    std::shared_lock lock(lock_);
    init();
    return get(static_cast<const Record&>(data_));
  }

  // change(record) under the exclusive lock, after the one-time load; the
  // change saves through persist while the lock is still held.
  template <class F>
  auto modify(F change) {
    std::unique_lock lock(lock_);
    init();
    return change(data_);
  }

  // Writes what (the record or its key map) to the file. After a failed
  // load the file on disk is not what the store holds, so it is never
  // written over.
  Error persist(const DataInterface& what) {
    if (loadFailed_) return makeError("the configuration file could not be loaded, so the change was not saved to it");
    return persistor_->Save(what);
  }

  // persist, a failure going to the error handler.
  void persistOrReport(const DataInterface& what) {
    if (Error err = persist(what); err && onError_) onError_(err);
  }

  // The file's lock (Persistor::Lock), taken outside the store's own lock;
  // a failure goes to the error handler too, except the end of the wait
  // while another process held it: the file is not at fault, the caller
  // says what it could not do.
  std::pair<std::unique_ptr<FileLock>, Error> lockFile(const LockWait& wait) {
    auto locked = persistor_->Lock(wait);
    if (locked.second && !isLockTimeout(locked.second) && onError_) onError_(locked.second);
    return locked;
  }

  // Inside modify: replaces the record by the file as it is now, with what
  // other processes saved since the load. A file that does not decode is
  // read again every kRereadEvery until kRereadFor has passed: the host may
  // be rewriting it in place, and what was decided on the file's state
  // would otherwise be lost to a write that was about to end. A failure that
  // lasts goes to the error handler, leaves the record as it was and, as
  // after a failed load, keeps the store from writing over the file.
  Error reload(Record& record) {
    const auto giveUp = std::chrono::steady_clock::now() + kRereadFor;
    for (;;) {
      Record fresh;
      Error err = persistor_->Load(fresh);
      if (!err) {
        record = std::move(fresh);
        return nullptr;
      }
      if (!errorAs<UndecodableFileError>(err) || std::chrono::steady_clock::now() >= giveUp) {
        loadFailed_ = true;
        if (onError_) onError_(err);
        return err;
      }
      std::this_thread::sleep_for(kRereadEvery);
    }
  }

  // Inside modify: a change decided on the file as it is now. The file is
  // read again (reload), then decide(record) changes the record and gives
  // what to save (the record or its key map), or nullptr to save nothing.
  // The save replaces only the file just read: when another took its place
  // meanwhile (a save by the host, which takes no lock), that one is read
  // and decided on in turn, for up to kRereadFor. Gives the reload's
  // failure; a failed save goes to the error handler.
  template <class F>
  Error decideOnFile(Record& record, F decide) {
    const auto giveUp = std::chrono::steady_clock::now() + kRereadFor;
    for (;;) {
      if (Error err = reload(record)) return err;
      const DataInterface* what = decide(record);
      if (what == nullptr) return nullptr;
      Error err = persist(*what);
      if (isFileReplaced(err) && std::chrono::steady_clock::now() < giveUp) continue;
      if (err && onError_) onError_(err);
      return nullptr;
    }
  }

  static constexpr std::chrono::milliseconds kRereadFor{1000};
  static constexpr std::chrono::milliseconds kRereadEvery{25};

  // The record as it stands, for construction-time set-up only.
  Record& record() { return data_; }

 private:
  // The load runs once, whatever its outcome; a failure reaches the handler.
  void init() const {
    std::call_once(initOnce_, [this] {
      if (Error err = persistor_->Load(data_)) {
        loadFailed_ = true;
        if (onError_) onError_(err);
      }
    });
  }

  mutable Record data_;
  std::unique_ptr<Persistor> persistor_;
  mutable std::once_flag initOnce_;
  mutable std::shared_mutex lock_;
  ErrorHandler onError_;
  mutable bool loadFailed_ = false;
};

}  // namespace strato::sdk::configuration
