-- The tables of the Tarvik subsurface database that the import templates
-- read, in SQL that SQLite and PostgreSQL both accept. Keys are whole
-- numbers, measures NUMERIC, dates TIMESTAMP.

-- Section and selection sets: a section set is a selection set with a
-- section_set row, its objects in the order of sequence_nr.
CREATE TABLE select_set (
    select_set_dbk INTEGER PRIMARY KEY,
    owner_nm VARCHAR(60),
    project_nm VARCHAR(60),
    set_nm VARCHAR(100)
);
CREATE TABLE section_set (
    section_set_dbk INTEGER PRIMARY KEY REFERENCES select_set (select_set_dbk),
    section_set_id INTEGER NOT NULL,
    set_nm VARCHAR(100)
);
CREATE TABLE select_set_object (
    select_set_dbk INTEGER NOT NULL REFERENCES select_set (select_set_dbk),
    object_dbk INTEGER NOT NULL
);
CREATE TABLE section_set_object (
    section_set_dbk INTEGER NOT NULL REFERENCES section_set (section_set_dbk),
    object_dbk INTEGER NOT NULL,
    sequence_nr INTEGER NOT NULL
);

-- Surface locations and their elevations.
CREATE TABLE loc_surface_location (
    surface_location_dbk INTEGER PRIMARY KEY,
    x_crd NUMERIC,
    y_crd NUMERIC,
    x_crd_accuracy NUMERIC,
    y_crd_accuracy NUMERIC,
    operator_crd_nm VARCHAR(60),
    coord_system_cd VARCHAR(10),
    x_rd_crd NUMERIC,
    y_rd_crd NUMERIC,
    x_utm31_ed50_crd NUMERIC,
    y_utm31_ed50_crd NUMERIC,
    longitude_ed50 NUMERIC,
    latitude_ed50 NUMERIC,
    meth_coord_cd VARCHAR(10),
    mapsheet_cd VARCHAR(10),
    determination_date TIMESTAMP,
    toponym_nm VARCHAR(60),
    province_cd VARCHAR(10)
);
CREATE TABLE loc_surface_elevation (
    surface_location_dbk INTEGER NOT NULL REFERENCES loc_surface_location (surface_location_dbk),
    water_depth NUMERIC,
    vert_datum_cd VARCHAR(10),
    height NUMERIC,
    method_cd VARCHAR(10),
    accuracy NUMERIC,
    operator_nm VARCHAR(60),
    elevation_date TIMESTAMP
);
CREATE TABLE loc_virtual_point (
    virtual_point_dbk INTEGER PRIMARY KEY
);

-- Boreholes, their aliases and drilled intervals.
CREATE TABLE brh_borehole (
    borehole_dbk INTEGER PRIMARY KEY,
    surface_location_dbk INTEGER,
    gi_type_cd VARCHAR(10),
    cis_code VARCHAR(20),
    vorth_nr VARCHAR(20),
    start_date TIMESTAMP,
    end_date TIMESTAMP,
    drilling_org_nm VARCHAR(60),
    legal_owner_nm VARCHAR(60),
    confidentiality_cd VARCHAR(10),
    confidentiality_date TIMESTAMP,
    purpose_dsc VARCHAR(100),
    drilling_prs_nm VARCHAR(60),
    end_ah_depth NUMERIC,
    remark VARCHAR(200)
);
CREATE TABLE brh_borehole_alias (
    borehole_dbk INTEGER NOT NULL REFERENCES brh_borehole (borehole_dbk),
    alias_nm VARCHAR(40),
    alias_type_cd VARCHAR(10),
    remark VARCHAR(200),
    source_nm VARCHAR(60),
    project_nm VARCHAR(60),
    project_nr VARCHAR(20)
);
CREATE TABLE brh_drilled_interval (
    borehole_dbk INTEGER NOT NULL REFERENCES brh_borehole (borehole_dbk),
    bottom_depth NUMERIC,
    top_depth NUMERIC,
    drill_diameter NUMERIC,
    drill_method_cd VARCHAR(10)
);

-- Lithological descriptions: intervals (layers, and sub-layers below a
-- parent interval), their remarks and category values.
CREATE TABLE lth_description (
    description_dbk INTEGER PRIMARY KEY,
    borehole_dbk INTEGER NOT NULL REFERENCES brh_borehole (borehole_dbk),
    preferred_bln CHAR(1),
    org_describer_nm VARCHAR(60),
    describer_nm VARCHAR(60),
    dsc_wet_dry_cd VARCHAR(10),
    description_date TIMESTAMP,
    version_nr VARCHAR(10),
    quality_aut_cd VARCHAR(10),
    quality_man_cd VARCHAR(10),
    confidentiality_cd VARCHAR(10),
    confidentiality_date TIMESTAMP,
    dsc_median_class_cd VARCHAR(10),
    dsc_method_cd VARCHAR(10),
    initial_gwt_depth NUMERIC,
    highest_gwt_depth NUMERIC,
    lowest_gwt_depth NUMERIC,
    redox_depth NUMERIC,
    remark VARCHAR(200)
);
CREATE TABLE lth_dsc_tool (
    description_dbk INTEGER NOT NULL REFERENCES lth_description (description_dbk),
    dsc_tool_cd VARCHAR(10)
);
CREATE TABLE lth_interval (
    interval_dbk INTEGER PRIMARY KEY,
    description_dbk INTEGER NOT NULL REFERENCES lth_description (description_dbk),
    parent_interval_dbk INTEGER REFERENCES lth_interval (interval_dbk),
    bottom_depth NUMERIC,
    top_depth NUMERIC,
    lithology_cd VARCHAR(10),
    sublayer_lithology_cd VARCHAR(10),
    sublayer_thickness_cd VARCHAR(10),
    sublayer_thickness_pct NUMERIC,
    clay_admix_cd VARCHAR(10),
    gravel_admix_cd VARCHAR(10),
    humus_admix_cd VARCHAR(10),
    sand_admix_cd VARCHAR(10),
    silt_admix_cd VARCHAR(10),
    peat_amorph_cd VARCHAR(10),
    sand_compaction_cd VARCHAR(10),
    consistency_cd VARCHAR(10),
    sand_sorting_cd VARCHAR(10),
    CACO3_fraction_NEN5104_cd VARCHAR(10),
    darkgrain_fraction_cd VARCHAR(10),
    glauc_fraction_cd VARCHAR(10),
    mica_fraction_cd VARCHAR(10),
    plant_fraction_cd VARCHAR(10),
    shell_fraction_cd VARCHAR(10),
    gravel_pct NUMERIC,
    gravel_median_class_cd VARCHAR(10),
    sand_median_coarse NUMERIC,
    sand_median NUMERIC,
    sand_median_class_cd VARCHAR(10),
    sand_median_fine NUMERIC,
    layer_boundary_cd VARCHAR(10),
    color_munsell VARCHAR(20),
    color_intensity_cd VARCHAR(10),
    color_main_cd VARCHAR(10),
    color_second_cd VARCHAR(10),
    gravel_variegation_cd VARCHAR(10),
    lithology_folk_cd VARCHAR(10),
    lutum_pct NUMERIC,
    mud_pct NUMERIC,
    orgmat_pct NUMERIC,
    gravel_roundness_cd VARCHAR(10),
    sand_roundness_cd VARCHAR(10),
    sand_pct NUMERIC,
    shell_pct NUMERIC,
    silt_pct NUMERIC,
    rock_hardness_cd VARCHAR(10),
    sand_uniform_coeff NUMERIC,
    mud_meas_pct NUMERIC,
    gravel_meas_pct NUMERIC,
    gravel_median NUMERIC,
    shell_meas_pct NUMERIC,
    glauc_pct NUMERIC,
    sand_caco3_meas_pct NUMERIC,
    gravel_caco3_meas_pct NUMERIC,
    soil_horizon_cd VARCHAR(10)
);
CREATE VIEW lth_interval_vw AS
    SELECT * FROM lth_interval WHERE parent_interval_dbk IS NULL;
CREATE VIEW lth_sublayer_vw AS
    SELECT * FROM lth_interval WHERE parent_interval_dbk IS NOT NULL;
CREATE TABLE lth_intval_remark (
    interval_dbk INTEGER NOT NULL REFERENCES lth_interval (interval_dbk),
    remark VARCHAR(200)
);
CREATE TABLE lth_cat_value (
    interval_dbk INTEGER NOT NULL REFERENCES lth_interval (interval_dbk),
    category_cd VARCHAR(40) NOT NULL,
    value_cd VARCHAR(20)
);

-- Stratigraphic interpretations, their organisations, interpreters and units.
CREATE TABLE ref_str_organisation (
    organisation_nr INTEGER PRIMARY KEY,
    organisation_nm VARCHAR(60)
);
CREATE TABLE ref_str_interpreter (
    interpreter_nr INTEGER PRIMARY KEY,
    interpreter_nm VARCHAR(60)
);
CREATE TABLE str_interpretation (
    interpretation_dbk INTEGER PRIMARY KEY,
    description_dbk INTEGER NOT NULL REFERENCES lth_description (description_dbk),
    interpreter_org_nr INTEGER,
    interpreter_nr INTEGER,
    interpretation_date TIMESTAMP,
    confidentiality_cd VARCHAR(10),
    confidentiality_date TIMESTAMP,
    remark VARCHAR(200),
    version_nr VARCHAR(10),
    model_cd VARCHAR(10) NOT NULL,
    preferred_bln CHAR(1)
);
CREATE TABLE str_unit (
    unit_dbk INTEGER PRIMARY KEY,
    unit_cd VARCHAR(20),
    model_cd VARCHAR(10)
);
CREATE TABLE str_interval (
    interpretation_dbk INTEGER NOT NULL REFERENCES str_interpretation (interpretation_dbk),
    bottom_depth NUMERIC,
    top_depth NUMERIC,
    unit_dbk INTEGER,
    unit_alt_dbk INTEGER,
    pushed_by_ice_cd VARCHAR(10),
    internal_remark VARCHAR(200),
    external_remark VARCHAR(200)
);

-- Cone-penetration tests of the section and selection sets: results, trace
-- headers and values (column val_n holds the trace with sequence_nr n).
CREATE TABLE con_pentr_tst (
    pentr_tst_dbk INTEGER PRIMARY KEY,
    surface_location_dbk INTEGER,
    cpt_nr VARCHAR(20),
    surveying_date TIMESTAMP,
    operator_nm VARCHAR(60),
    con_meth_cd VARCHAR(10),
    confidentiality_cd VARCHAR(10),
    confidentiality_date TIMESTAMP,
    ah_depth NUMERIC,
    pre_excavation_depth NUMERIC,
    ground_water_level NUMERIC,
    client_nm VARCHAR(60),
    remarks VARCHAR(200),
    comp_upw_movmnt_used_bln CHAR(1),
    stop_criterion_cd VARCHAR(10),
    tool_orientation VARCHAR(10),
    con_std_cd VARCHAR(10),
    type_cone_serial_no VARCHAR(20),
    cone_frc_sleeve_dis NUMERIC,
    proj_area_cone NUMERIC,
    frc_sleeve_surf_area NUMERIC,
    net_cone_area_ratio NUMERIC,
    net_sleeve_area_ratio NUMERIC,
    mass_geom_device NUMERIC,
    msr_range_frc_sleeve NUMERIC,
    msr_range_cone_resis NUMERIC,
    msr_range_pore_press NUMERIC,
    creation_date TIMESTAMP,
    modification_date TIMESTAMP
);
CREATE TABLE con_tst_result (
    tst_result_dbk INTEGER PRIMARY KEY,
    pentr_tst_dbk INTEGER NOT NULL REFERENCES con_pentr_tst (pentr_tst_dbk)
);
CREATE TABLE ref_con_trace (
    trace_cd VARCHAR(10) PRIMARY KEY,
    trace_nm VARCHAR(60),
    uom_cd VARCHAR(20)
);
CREATE TABLE con_trace_hdr (
    tst_result_dbk INTEGER NOT NULL REFERENCES con_tst_result (tst_result_dbk),
    sequence_nr INTEGER NOT NULL,
    trace_cd VARCHAR(10) REFERENCES ref_con_trace (trace_cd)
);
CREATE TABLE con_trace_value (
    tst_result_dbk INTEGER NOT NULL REFERENCES con_tst_result (tst_result_dbk),
    val_1 NUMERIC, val_2 NUMERIC, val_3 NUMERIC, val_4 NUMERIC, val_5 NUMERIC,
    val_6 NUMERIC, val_7 NUMERIC, val_8 NUMERIC, val_9 NUMERIC, val_10 NUMERIC
);

-- Soundings of the normal environment.
CREATE TABLE spa_location (
    spa_object_id INTEGER PRIMARY KEY,
    spa_object_type_cd VARCHAR(20),
    x_crd NUMERIC,
    y_crd NUMERIC,
    coord_system_cd VARCHAR(10),
    x_rd_crd NUMERIC,
    y_rd_crd NUMERIC,
    x_utm_crd NUMERIC,
    y_utm_crd NUMERIC,
    longitude NUMERIC,
    latitude NUMERIC,
    meth_coord_cd VARCHAR(10)
);
CREATE TABLE cpt_cone_pentr_tst (
    cpt_id INTEGER PRIMARY KEY,
    cpt_nr VARCHAR(20),
    surface_level_hgt NUMERIC,
    end_depth NUMERIC
);
CREATE TABLE cpt_trace_value (
    cpt_id INTEGER NOT NULL REFERENCES cpt_cone_pentr_tst (cpt_id),
    sequence_nr INTEGER NOT NULL,
    ah_depth NUMERIC,
    tvd_depth NUMERIC,
    time NUMERIC,
    conus NUMERIC,
    corr_conus NUMERIC,
    net_conus NUMERIC,
    sleeve_frc NUMERIC,
    frc_number NUMERIC,
    porepress_0 NUMERIC,
    porepress_1 NUMERIC,
    porepress_2 NUMERIC,
    porepress_3 NUMERIC,
    porepress_ratio NUMERIC,
    in_situ_ini_porepress NUMERIC,
    wght_unit_vol NUMERIC,
    conus_number NUMERIC,
    vert_stress NUMERIC,
    eff_vert_stress NUMERIC,
    inclination_0 NUMERIC,
    inclination_1 NUMERIC,
    inclination_2 NUMERIC
);
CREATE TABLE rp_object_attr (
    entity VARCHAR(40) NOT NULL,
    attribute VARCHAR(40) NOT NULL,
    unit VARCHAR(20)
);

-- Soundings of the import environment: values in val_01 to val_21, the
-- trace type of val_NN in the cpt_trace_imp row that trc_imp_id_NN names.
CREATE TABLE cpt_cone_pentr_tst_imp (
    cpt_imp_id INTEGER PRIMARY KEY,
    cpt_nr VARCHAR(20),
    x_crd NUMERIC,
    y_crd NUMERIC,
    coord_system_cd VARCHAR(10),
    meth_coord_cd VARCHAR(10),
    surface_level_hgt NUMERIC,
    end_depth NUMERIC,
    map_sheet_area_cd VARCHAR(10)
);
CREATE TABLE cpt_trace_imp (
    trc_imp_id INTEGER PRIMARY KEY,
    trc_imp_type_cd VARCHAR(20)
);
CREATE TABLE cpt_trace_value_imp (
    cpt_imp_id INTEGER NOT NULL REFERENCES cpt_cone_pentr_tst_imp (cpt_imp_id),
    sequence_nr INTEGER NOT NULL,
    val_01 NUMERIC, val_02 NUMERIC, val_03 NUMERIC, val_04 NUMERIC, val_05 NUMERIC,
    val_06 NUMERIC, val_07 NUMERIC, val_08 NUMERIC, val_09 NUMERIC, val_10 NUMERIC,
    val_11 NUMERIC, val_12 NUMERIC, val_13 NUMERIC, val_14 NUMERIC, val_15 NUMERIC,
    val_16 NUMERIC, val_17 NUMERIC, val_18 NUMERIC, val_19 NUMERIC, val_20 NUMERIC,
    val_21 NUMERIC,
    trc_imp_id_02 INTEGER, trc_imp_id_03 INTEGER, trc_imp_id_04 INTEGER, trc_imp_id_05 INTEGER,
    trc_imp_id_06 INTEGER, trc_imp_id_07 INTEGER, trc_imp_id_08 INTEGER, trc_imp_id_09 INTEGER,
    trc_imp_id_10 INTEGER, trc_imp_id_11 INTEGER, trc_imp_id_12 INTEGER, trc_imp_id_13 INTEGER,
    trc_imp_id_14 INTEGER, trc_imp_id_15 INTEGER, trc_imp_id_16 INTEGER, trc_imp_id_17 INTEGER,
    trc_imp_id_18 INTEGER, trc_imp_id_19 INTEGER, trc_imp_id_20 INTEGER, trc_imp_id_21 INTEGER
);
