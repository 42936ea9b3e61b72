#pragma once
// The shared shapes of the list envelopes: the First and Next links of a paged
// envelope, the paged envelope's paging members and table, and the tag list.
// Each envelope instantiates them under its own name.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"

namespace strato::api::models {

// The link to the first or next page: one member, `href`. With a text href it
// is checked against the URL pattern; with any JSON value (the profile
// envelopes) it is kept as read and never checked.
template <FixedName Name, class HrefT = std::string>
struct PageLink : Model<PageLink<Name, HrefT>> {
  HrefT Href{};

  static const Schema<PageLink>& schema();
  bool operator==(const PageLink&) const = default;

 private:
  static FieldDef<PageLink> hrefRow() {
    if constexpr (std::is_same_v<HrefT, std::string>) {
      return {"href", &PageLink::Href, urlPattern};
    } else {
      return {"href", &PageLink::Href};
    }
  }
};

template <FixedName Name>
using AnyPageLink = PageLink<Name, std::optional<json::Value>>;

// A paged list envelope: `first`, `limit`, `next` and `total_count` beside the
// envelope's item list(s). The members stand in the byte order of their keys,
// so the place of an item list among the paging members follows from its key.
// The envelope's Validate checks the paging members and never its lists.
template <class R, class FirstT, class NextT>
struct PagedEnvelope : Model<R> {
  std::optional<FirstT> First;
  std::int64_t Limit = 0;
  std::optional<NextT> Next;
  std::optional<std::int64_t> TotalCount;

  bool operator==(const PagedEnvelope&) const = default;

 protected:
  // The envelope's table, given its item list rows ({"flavors", &GetFlavorsOKBody::Flavors}).
  static const Schema<R>& pagedSchema(std::string_view name, std::initializer_list<FieldDef<R>> items) {
    static const Schema<R> s(name, rows(items));
    return s;
  }

 private:
  static std::vector<FieldDef<R>> rows(std::initializer_list<FieldDef<R>> items) {
    return rowsByKey<R>(
        {
            {"first", &PagedEnvelope::First, nested},
            {"limit", &PagedEnvelope::Limit, between(1, 100)},
            {"next", &PagedEnvelope::Next, nested},
            {"total_count", &PagedEnvelope::TotalCount, atLeast(0)},
        },
        items);
  }
};

// The tags of a resource: one member, `tags`, a list of text that every
// value passes.
template <FixedName Name>
struct TagList : Model<TagList<Name>> {
  std::vector<std::string> Tags;

  static const Schema<TagList>& schema();
  bool operator==(const TagList&) const = default;
};

}  // namespace strato::api::models
