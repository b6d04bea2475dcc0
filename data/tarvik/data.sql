-- A small made-up Tarvik data set: a section set of three boreholes and one
-- sounding (stored out of order), a selection set with a virtual point, a
-- borehole with sub-layers, remarks and repeating values, and soundings in
-- the normal and in the import environment. Depths are whole centimetres
-- (sounding depths millimetres); coordinates metres.

INSERT INTO select_set (select_set_dbk, owner_nm, project_nm, set_nm) VALUES
    (17, 'GEO', 'Rijn', 'Dwarsprofiel Oude Rijn'),
    (18, NULL, 'Rijn', 'Selectie Oude Rijn'),
    (19, 'GEO', 'Maas', 'Lege selectie');
INSERT INTO section_set (section_set_dbk, section_set_id, set_nm) VALUES
    (17, 17, 'Dwarsprofiel Oude Rijn');
INSERT INTO section_set_object (section_set_dbk, object_dbk, sequence_nr) VALUES
    (17, 102, 2), (17, 201, 4), (17, 101, 1), (17, 103, 3);
INSERT INTO select_set_object (select_set_dbk, object_dbk) VALUES
    (17, 101), (17, 102), (17, 103), (17, 201),
    (18, 103), (18, 301), (18, 101);

INSERT INTO loc_surface_location (surface_location_dbk, x_crd, y_crd, x_crd_accuracy,
    y_crd_accuracy, operator_crd_nm, coord_system_cd, x_rd_crd, y_rd_crd, x_utm31_ed50_crd,
    y_utm31_ed50_crd, longitude_ed50, latitude_ed50, meth_coord_cd, mapsheet_cd,
    determination_date, toponym_nm, province_cd) VALUES
    (1, 155000.5, 463000, 1, 1, 'J. Landmeter', 'RD', 155000.5, 463000, 650000, 5770000,
     5.1, 52.1, 'GPS', '31H', '2001-05-03 00:00:00', 'Oude Rijn', 'UT'),
    (2, 155100, 463050, NULL, NULL, NULL, 'RD', 155100, 463050, NULL, NULL, NULL, NULL,
     'KRT', '31H', '2001-05-04 14:30:00', NULL, 'UT'),
    (3, 155200, 463100, NULL, NULL, NULL, 'RD', 155200, 463100, NULL, NULL, NULL, NULL,
     NULL, '31H', NULL, NULL, NULL),
    (4, 155300, 463150, NULL, NULL, NULL, 'RD', 155300, 463150, NULL, NULL, NULL, NULL,
     NULL, '31H', NULL, NULL, NULL);
INSERT INTO loc_surface_elevation (surface_location_dbk, water_depth, vert_datum_cd, height,
    method_cd, accuracy, operator_nm, elevation_date) VALUES
    (1, NULL, 'NAP', 120, 'WAT', 5, 'J. Landmeter', '1990-01-01 00:00:00'),
    (1, NULL, 'NAP', 150, 'GPS', 2, 'J. Landmeter', '2001-05-03 00:00:00'),
    (2, NULL, 'NAP', 210, 'KRT', NULL, NULL, '2001-05-04 00:00:00'),
    (3, NULL, 'NAP', -40, NULL, NULL, NULL, NULL),
    (4, NULL, 'NAP', 180, NULL, NULL, NULL, NULL);
INSERT INTO loc_virtual_point (virtual_point_dbk) VALUES (301);

INSERT INTO brh_borehole (borehole_dbk, surface_location_dbk, gi_type_cd, cis_code, vorth_nr,
    start_date, end_date, drilling_org_nm, legal_owner_nm, confidentiality_cd,
    confidentiality_date, purpose_dsc, drilling_prs_nm, end_ah_depth, remark) VALUES
    (101, 1, 'BOR', 'C101', 'B31H0101', '2001-05-03 00:00:00', '2001-05-03 16:15:00',
     'Boorbedrijf Noord', 'Provincie', 'O', NULL, 'Kartering', 'P. Boorder', 450,
     'veen onder klei'),
    (102, 2, 'BOR', NULL, 'B31H0102', '2001-05-04 00:00:00', NULL, 'Boorbedrijf Noord', NULL,
     NULL, NULL, NULL, NULL, 300, NULL),
    (103, 3, 'BOR', NULL, 'B31H0103', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 200,
     NULL);
INSERT INTO brh_borehole_alias (borehole_dbk, alias_nm, alias_type_cd, remark, source_nm,
    project_nm, project_nr) VALUES
    (101, 'OR-1', 'PRJ', 'oude naam', 'Archief', 'Oude Rijn', '12'),
    (101, 'GIH-0101', 'GIH', NULL, NULL, NULL, NULL);
INSERT INTO brh_drilled_interval (borehole_dbk, bottom_depth, top_depth, drill_diameter,
    drill_method_cd) VALUES
    (101, 200, 0, 120, 'EDM'),
    (101, 450, 200, 100, 'ZUI'),
    (103, 0, 0, NULL, 'EDM'),
    (103, 200, 0, 80, 'GUT');

INSERT INTO lth_description (description_dbk, borehole_dbk, preferred_bln, org_describer_nm,
    describer_nm, dsc_wet_dry_cd, description_date, version_nr, quality_aut_cd, quality_man_cd,
    confidentiality_cd, confidentiality_date, dsc_median_class_cd, dsc_method_cd,
    initial_gwt_depth, highest_gwt_depth, lowest_gwt_depth, redox_depth, remark) VALUES
    (1001, 101, 'J', 'Geologische Dienst', 'A. Beschrijver', 'N', '2001-05-10 00:00:00', '2',
     'A', 'B', 'O', NULL, 'NEN', 'VELD', 80, 40, 120, NULL, NULL),
    (1000, 101, 'N', 'Oud', 'X. Oud', NULL, NULL, '1', NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL),
    (1002, 102, 'J', NULL, 'B. Beschrijver', NULL, NULL, '1', NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL),
    (1003, 103, 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL);
INSERT INTO lth_dsc_tool (description_dbk, dsc_tool_cd) VALUES (1001, 'LOEP'), (1001, 'HCL');

INSERT INTO lth_interval (interval_dbk, description_dbk, parent_interval_dbk, bottom_depth,
    top_depth, lithology_cd, sand_median, CACO3_fraction_NEN5104_cd, color_main_cd) VALUES
    (1, 1001, NULL, 120, 0, 'K', NULL, '2', 'GR'),
    (2, 1001, NULL, 300, 120, 'V', NULL, NULL, NULL),
    (3, 1001, NULL, 450, 300, 'Z', 210, NULL, NULL),
    (4, 1002, NULL, 300, 0, 'Z', 180, NULL, NULL),
    (5, 1003, NULL, 200, 0, 'L', NULL, NULL, NULL);
INSERT INTO lth_interval (interval_dbk, description_dbk, parent_interval_dbk, bottom_depth,
    top_depth, sublayer_lithology_cd, sublayer_thickness_cd, CACO3_fraction_NEN5104_cd) VALUES
    (11, 1001, 2, 300, 120, 'K', 'D', ' 2 '),
    (12, 1001, 2, 300, 120, 'Z', NULL, NULL);
INSERT INTO lth_intval_remark (interval_dbk, remark) VALUES
    (1, 'bouwvoor'), (3, 'grof'), (3, 'nat');
INSERT INTO lth_cat_value (interval_dbk, category_cd, value_cd) VALUES
    (1, 'PLANT_TYPE', 'WRT'),
    (1, 'SHELL_TYPE', 'MOS'),
    (3, 'SHELL_TYPE', 'SCH'),
    (3, 'SHELL_TYPE', 'FRG'),
    (11, 'SHELL_TYPE', 'SUB');

INSERT INTO ref_str_organisation (organisation_nr, organisation_nm) VALUES (1, 'Geologische Dienst');
INSERT INTO ref_str_interpreter (interpreter_nr, interpreter_nm) VALUES (7, 'C. Duider');
INSERT INTO str_unit (unit_dbk, unit_cd, model_cd) VALUES
    (1, 'NIBA', 'STR_2003'), (2, 'KRWY', 'STR_2003'), (3, 'WE', 'STR_1975'),
    (4, 'EC', 'STR_2003');
INSERT INTO str_interpretation (interpretation_dbk, description_dbk, interpreter_org_nr,
    interpreter_nr, interpretation_date, confidentiality_cd, confidentiality_date, remark,
    version_nr, model_cd, preferred_bln) VALUES
    (501, 1001, 1, 7, '2002-01-15 00:00:00', 'O', NULL, NULL, '1', 'STR_1975', 'J'),
    (502, 1001, 1, NULL, '2004-02-20 00:00:00', NULL, NULL, 'herzien', '2', 'STR_2003', 'J'),
    (503, 1002, NULL, NULL, NULL, NULL, NULL, NULL, '1', 'STR_2003', 'J');
INSERT INTO str_interval (interpretation_dbk, bottom_depth, top_depth, unit_dbk, unit_alt_dbk,
    pushed_by_ice_cd, internal_remark, external_remark) VALUES
    (501, 450, 0, 3, NULL, NULL, NULL, NULL),
    (502, 300, 0, 1, NULL, NULL, 'intern', NULL),
    (502, 450, 300, 2, 4, 'N', NULL, 'twee woorden'),
    (503, 100, 0, NULL, NULL, NULL, NULL, NULL),
    (503, 300, 100, 2, NULL, NULL, NULL, NULL);

INSERT INTO con_pentr_tst (pentr_tst_dbk, surface_location_dbk, cpt_nr, surveying_date,
    operator_nm, con_meth_cd, confidentiality_cd, ah_depth, client_nm, remarks,
    type_cone_serial_no, creation_date) VALUES
    (201, 4, 'S31H0201', '2001-06-01 00:00:00', 'Sondeerbedrijf', 'ELE', 'O', 1540, 'Provincie',
     'geen bijzonderheden', 'C10-77', '2001-06-02 09:00:00'),
    (202, NULL, 'S''202', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO con_tst_result (tst_result_dbk, pentr_tst_dbk) VALUES (2010, 201);
INSERT INTO ref_con_trace (trace_cd, trace_nm, uom_cd) VALUES
    ('1', 'Diepte', 'm'), ('2', 'Conusweerstand', 'MPa'), ('3', 'Plaatselijke wrijving', 'MPa'),
    ('21', 'Extra', '-');
INSERT INTO con_trace_hdr (tst_result_dbk, sequence_nr, trace_cd) VALUES
    (2010, 1, '1'), (2010, 2, '2'), (2010, 3, '3'), (2010, 4, '21');
INSERT INTO con_trace_value (tst_result_dbk, val_1, val_2, val_3, val_4) VALUES
    (2010, 20, 1.25, 0.01, NULL),
    (2010, 1540, 12.5, 0.08, 3),
    (2010, 40, 2.5, 0.02, NULL);

INSERT INTO spa_location (spa_object_id, spa_object_type_cd, x_crd, y_crd, coord_system_cd,
    x_rd_crd, y_rd_crd, x_utm_crd, y_utm_crd, longitude, latitude, meth_coord_cd) VALUES
    (201, 'Sondering', 155300, 463150, 'RD', 155300.75, 463150.25, NULL, NULL, NULL, NULL, 'GPS'),
    (202, 'Sondering', 156000, 464000, 'RD', 156000, 464000, NULL, NULL, NULL, NULL, NULL),
    (7001, 'Boring', 157000, 465000, 'RD', 157000, 465000, NULL, NULL, NULL, NULL, NULL);
INSERT INTO cpt_cone_pentr_tst (cpt_id, cpt_nr, surface_level_hgt, end_depth) VALUES
    (201, 'S31H0201', 180, 1540),
    (202, 'S''202', -120, 60);
INSERT INTO cpt_trace_value (cpt_id, sequence_nr, ah_depth, tvd_depth, conus, sleeve_frc,
    frc_number, porepress_ratio) VALUES
    (201, 1, 20, 20, 1.25, 0.01, 0.8, NULL),
    (201, 2, 40, 40, 2.5, 0.02, 0.8, 0.1),
    (202, 1, NULL, 30, 3.5, NULL, NULL, NULL),
    (202, 2, 65, 60, 4.5, 0.04, NULL, NULL);
INSERT INTO rp_object_attr (entity, attribute, unit) VALUES
    ('cpt_trace_value', 'conus', 'MPa'),
    ('CPT_TRACE_VALUE', 'SLEEVE_FRC', 'MPa'),
    ('CPT_TRACE_VALUE', 'POREPRESS_RATIO', '-'),
    ('CPT_TRACE_VALUE', 'ah_depth', 'cm'),
    ('CON_TRACE_VALUE', 'VAL_1', 'm');

INSERT INTO cpt_cone_pentr_tst_imp (cpt_imp_id, cpt_nr, x_crd, y_crd, coord_system_cd,
    meth_coord_cd, surface_level_hgt, end_depth, map_sheet_area_cd) VALUES
    (7001, NULL, 157000.5, 465000, 'RD', 'GPS', 90, 25, '32A');
INSERT INTO cpt_trace_imp (trc_imp_id, trc_imp_type_cd) VALUES
    (1, 'CONUS'), (2, 'PLKL'), (3, 'WRGT'), (4, 'WTR2');
INSERT INTO cpt_trace_value_imp (cpt_imp_id, sequence_nr, val_01, val_02, val_03, val_04,
    val_05, val_06, trc_imp_id_02, trc_imp_id_03, trc_imp_id_04, trc_imp_id_05) VALUES
    (7001, 1, 10, 1.5, 0.01, 0.7, NULL, 99, 1, 2, 3, 4),
    (7001, 2, 25, 2.5, 0.02, 0.8, 0.05, 99, 1, 2, 3, 4);
