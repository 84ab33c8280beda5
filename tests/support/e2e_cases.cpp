#include "tests/support/e2e_cases.h"

#include <algorithm>

namespace qaro::e2e {
namespace {

using K = CaseKind;
using O = Obstacle;

const std::vector<E2eCase> kCases = {
    // Runs without a turn.
    {"solved", K::kWholeRun},
    {"solved_lower_case", K::kWholeRun},
    {"no_line_end_after_last_row", K::kWholeRun},
    {"text_after_column_12_and_after_row_9", K::kWholeRun},
    {"row_of_eleven_swallows_next_line", K::kWholeRun},
    {"row_of_ten_swallows_next_line", K::kWholeRun},
    {"short_row_reads_on_into_next_line", K::kWholeRun},
    // Cubes one quarter turn from solved, each undone by a different
    // sub-step, and last layers that end with edge flips.
    {"one_turn_f", K::kWholeRun},
    {"one_turn_f_prime", K::kWholeRun},
    {"one_turn_u", K::kWholeRun},
    {"one_turn_l", K::kWholeRun},
    {"one_turn_r", K::kWholeRun},
    {"one_turn_d", K::kWholeRun},
    {"one_turn_b", K::kWholeRun},
    {"flipped_edges_lb_db", K::kWholeRun},
    {"flipped_edges_db_rb", K::kWholeRun},
    {"flipped_edges_rb_ub", K::kWholeRun},
    // Cubes that one sub-step's whole sequence solves, one for each phase.
    {"front_edge_from_rd", K::kWholeRun},
    {"left_edge_turned_over", K::kWholeRun},
    {"right_edge_turned_over", K::kWholeRun},
    {"down_edge_turned_over", K::kWholeRun},
    {"corner_waiting_behind_luf", K::kWholeRun},
    {"corner_waiting_behind_rdf", K::kWholeRun},
    {"slice_edge_waiting_at_lb", K::kWholeRun},
    {"back_corners_rub_rdb_exchanged", K::kWholeRun},
    {"three_back_corners_twisted", K::kWholeRun},
    {"back_edges_in_a_cycle", K::kWholeRun},
    // Phase I cubes, one for each place a piece is fetched from that no
    // case above meets.
    {"front_edge_from_ub", K::kWholeRun},
    {"front_edge_from_rb", K::kWholeRun},
    {"front_edge_from_ld", K::kWholeRun},
    {"front_edge_from_ru", K::kWholeRun},
    {"front_edge_from_lf", K::kWholeRun},
    {"left_edge_from_rb", K::kWholeRun},
    {"left_edge_from_ub", K::kWholeRun},
    {"right_edge_from_rb", K::kWholeRun},
    {"right_edge_from_ld", K::kWholeRun},
    {"right_edge_from_df", K::kWholeRun},
    {"down_edge_from_lb", K::kWholeRun},
    {"down_edge_from_ub", K::kWholeRun},
    {"corner_waiting_behind_ruf", K::kWholeRun},
    {"corner_waiting_behind_ldf", K::kWholeRun},
    // Stopped in the last layer.
    {"one_twisted_corner_ldb", K::kWholeRun},
    {"two_edges_exchanged_ub_rb", K::kWholeRun},
    {"one_flipped_edge_ub", K::kWholeRun},
    {"one_flipped_edge_rb", K::kWholeRun},
    // Stopped by Pas 0, centre check; the layouts the reader must take byte
    // by byte end up here too.
    {"two_centres_same_letter", K::kWholeRun},
    {"two_centres_same_letter_different_case", K::kWholeRun},
    {"centre_letter_outside_colours", K::kWholeRun},
    {"centre_filler_character", K::kWholeRun},
    {"lf_line_ends", K::kWholeRun},
    {"five_lines_only", K::kWholeRun},
    // Stopped by Pas 0, piece check.
    {"lower_case_centres_upper_case_pieces", K::kWholeRun},
    {"stickers_swapped_between_cubies", K::kWholeRun},
    {"mirrored_corner_ldb", K::kWholeRun},
    {"mirrored_corner_ruf", K::kWholeRun},
    {"look_alike_byte_on_a_lower_case_piece", K::kWholeRun},
    {"last_row_cut_short", K::kWholeRun},
    {"ctrl_z_after_column_12_stops_the_skip", K::kWholeRun},
    // An empty file, NUL bytes and bytes of 128 and more.
    {"odd_empty_file", K::kOddInput},
    {"odd_nul_and_high_bytes_in_frame", K::kOddInput},
    {"odd_nul_and_high_bytes_on_faces", K::kOddInput},
    {"odd_high_byte_centre", K::kOddInput},
    {"odd_nul_centre", K::kOddInput},
    // Failed file operations.
    {"io_missing_input", K::kFileFailure, O::kNone, ""},
    {"io_input_is_directory", K::kFileFailure, O::kDirectory, "CUBE_IN.TXT"},
    {"io_report_is_directory", K::kFileFailure, O::kDirectory, "Rezolv.txt"},
    {"io_page_is_directory", K::kFileFailure, O::kDirectory, "Rezolv.htm"},
    {"io_log_is_directory", K::kFileFailure, O::kDirectory, "QARO.TMP"},
    {"io_report_on_full_device", K::kFileFailure, O::kFullDevice, "Rezolv.txt"},
    {"io_page_on_full_device", K::kFileFailure, O::kFullDevice, "Rezolv.htm"},
    {"io_page_on_full_device_after_last_moves", K::kFileFailure, O::kFullDevice, "Rezolv.htm"},
    {"io_log_on_full_device", K::kFileFailure, O::kFullDevice, "QARO.TMP"},
    {"io_size_limit_in_start_picture", K::kFileFailure, O::kSizeLimit, "Rezolv.txt"},
    {"io_size_limit_in_page_head", K::kFileFailure, O::kSizeLimit, "Rezolv.txt"},
    {"io_size_limit_in_phase_two", K::kFileFailure, O::kSizeLimit, "Rezolv.txt"},
    {"io_size_limit_one_byte_short_of_closing_picture", K::kFileFailure, O::kSizeLimit,
     "Rezolv.txt"},
    {"io_size_limit_in_error_page", K::kFileFailure, O::kSizeLimit, "Rezolv.htm"},
    {"io_size_limit_one_byte_short_of_error_page", K::kFileFailure, O::kSizeLimit,
     "Rezolv.htm"},
};

}  // namespace

const std::vector<E2eCase>& AllCases() { return kCases; }

std::vector<E2eCase> CasesOf(CaseKind kind) {
  std::vector<E2eCase> cases;
  std::copy_if(kCases.begin(), kCases.end(), std::back_inserter(cases),
               [kind](const E2eCase& c) { return c.kind == kind; });
  return cases;
}

std::string FixturesDir() { return QARO_FIXTURES; }

std::string CaseDir(std::string_view name) { return FixturesDir() + "/" + std::string(name); }

void PrintTo(const E2eCase& c, std::ostream* out) { *out << c.name; }

}  // namespace qaro::e2e
